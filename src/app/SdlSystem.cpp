#include "app/SdlSystem.h"

#include <SDL_ttf.h>

#include <string>

namespace qf {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

Result<std::shared_ptr<SdlSystem>> SdlSystem::Start(Display display) {
  using R = Result<std::shared_ptr<SdlSystem>>;
  if (display == Display::Headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Touch and mouse stay separate sources; the pointer mapper picks one of them per press.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Counted starts and stops, so two of these may overlap (a test binary and the screenshot
  // run inside it) without the second one's end pulling SDL from under the first.
  if (SDL_InitSubSystem(kSubsystems) != 0) return R::Fail(std::string("SDL could not start: ") + SDL_GetError());
  if (TTF_Init() != 0) {
    const std::string why = TTF_GetError();
    SDL_QuitSubSystem(kSubsystems);
    return R::Fail("SDL_ttf could not start: " + why);
  }
  return R::Ok(std::shared_ptr<SdlSystem>(new SdlSystem()));
}

SdlSystem::~SdlSystem() {
  TTF_Quit();
  SDL_QuitSubSystem(kSubsystems);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace qf
