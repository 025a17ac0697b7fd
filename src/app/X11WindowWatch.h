#pragma once
// A window destroyed by another program (a window manager's kill, `xdotool windowclose`) makes
// the next request on it an X error, and Xlib's default answer to an error is to end the
// process on the spot, before the round could be stored. Once a window is watched, an error
// about a window or drawable that no longer exists marks the window as lost instead, and the
// loop leaves as a close does. Other errors keep their usual handling.
#include <SDL.h>

namespace qf {

class X11WindowWatch {
 public:
  X11WindowWatch() = default;
  // Takes the errors that closing a lost window raises, before SDL hands errors back to Xlib's
  // default for closing the display: so the watch must be made before the window and go after it.
  ~X11WindowWatch();
  X11WindowWatch(const X11WindowWatch&) = delete;
  X11WindowWatch& operator=(const X11WindowWatch&) = delete;

  // Does nothing for a window that is not on X11.
  void Watch(SDL_Window* window);
  // Whether the window has gone from under the game.
  bool WindowLost() const;

 private:
  void* display_ = nullptr;
};

}  // namespace qf
