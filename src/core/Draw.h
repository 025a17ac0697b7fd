#pragma once
// The random source the rules draw from, passed in by the caller: the board hands in its own
// seeded draw, tests and benchmarks a scripted one. The rules never keep or create a generator,
// so a sequence of draws is the whole of their randomness.
#include <memory>
#include <type_traits>
#include <utility>

namespace qf::core {

// A non-owning reference to any callable int(int min, int maxExclusive). Cheap to pass by value;
// the callable must outlive the call it is passed to.
class DrawRef {
 public:
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, DrawRef>>>
  DrawRef(F& f) : object_(std::addressof(f)), call_([](void* o, int lo, int hi) { return (*static_cast<F*>(o))(lo, hi); }) {}

  int operator()(int min, int maxExclusive) const { return call_(object_, min, maxExclusive); }

 private:
  void* object_;
  int (*call_)(void*, int, int);
};

}  // namespace qf::core
