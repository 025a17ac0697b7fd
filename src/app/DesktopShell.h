#pragma once
// What a desktop player expects of the game's window beyond the phone original: closing the
// window stores a Classic round as quitting would, Escape works the pause panel and the
// popups, and time stops while the window is minimised or in the background.
#include <SDL.h>

#include <string>


namespace qf {

class GameApp;

// The smallest window the game is still playable in; the window manager is told.
inline constexpr int kMinWindowWidth = 270;
inline constexpr int kMinWindowHeight = 480;

// Whether the game is stopped because the window is minimised or not focused.
class DesktopPause {
 public:
  // Returns true when this event ends a pause (the caller resumes its clock).
  bool OnEvent(const SDL_Event& e, GameApp& app);
  bool paused() const { return minimised_ || !focused_; }
  // In the background but on screen: the picture must still be there when the system asks
  // for it (another window passing over it, the window being exposed again).
  bool visibleWhilePaused() const { return !minimised_ && !focused_; }

 private:
  bool minimised_ = false;
  bool focused_ = true;
};

// Escape, the window's close and the system's quit. Returns true when the app must end.
bool HandleShellEvent(const SDL_Event& e, GameApp& app);

}  // namespace qf
