#pragma once
// SDL and SDL_ttf for the lifetime of one object. Headless runs pick SDL's dummy video driver
// before SDL starts, so they need no display.
#include <SDL.h>

#include <memory>

#include "engine/Result.h"

namespace qf {

class SdlSystem {
 public:
  enum class Display { Window, Headless };
  static Result<std::shared_ptr<SdlSystem>> Start(Display display);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

 private:
  SdlSystem() = default;
};

}  // namespace qf
