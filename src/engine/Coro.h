#pragma once
// The one place that names the coroutine header. The browser toolchain only ships
// <experimental/coroutine>; everything else in the engine says qf::coro:: and never std::.
#if __has_include(<coroutine>)
#include <coroutine>
namespace qf::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace qf::coro
#else
#include <experimental/coroutine>
namespace qf::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace qf::coro
#endif
