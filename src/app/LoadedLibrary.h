#pragma once
// Libraries opened with SDL_LoadObject when first needed rather than linked: a run that never
// uses them does not pay the dynamic loader for them (and everything they pull in) at start.
#include <SDL.h>

#include <initializer_list>
#include <string>

namespace qf {

// The first of `names` that opens, or null with `error` naming `what` and SDL's reason.
void* LoadFirstOf(std::initializer_list<const char*> names, const char* what, std::string& error);

// Looks up `name` in `lib` into `fn`; a symbol that is not there is named in `missing`.
template <class F>
bool Bind(void* lib, const char* name, F& fn, std::string& missing) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  if (!fn) missing = name;
  return fn != nullptr;
}

}  // namespace qf
