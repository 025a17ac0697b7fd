#include "app/DesktopShell.h"

#include "scenes/GameApp.h"

namespace qf {

bool DesktopPause::OnEvent(const SDL_Event& e, GameApp& app) {
  if (e.type != SDL_WINDOWEVENT) return false;
  const bool before = paused();
  switch (e.window.event) {
    // A hidden (unmapped) window shows nothing either: it is treated as minimised.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    default: break;
  }
  // The panel goes up before time stops, so it is what the player finds on coming back.
  if (!before && paused()) app.OnFocusLost();
  return before && !paused();
}

bool IsQuitKey(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL) != 0 &&
         e.key.repeat == 0;
}

bool HandleShellEvent(const SDL_Event& e, GameApp& app) {
  // The window manager's close, a window destroyed from outside (SDL then reports the close or
  // a quit), Ctrl+Q and the signals SDL turns into a quit all leave the same way.
  const bool closing = e.type == SDL_QUIT || IsQuitKey(e) ||
                       (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
  if (closing) {
    app.Leave();
    return true;
  }
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) app.OnEscape();
  return false;
}

}  // namespace qf
