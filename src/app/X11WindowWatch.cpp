#include "app/X11WindowWatch.h"

#ifdef QF_HAVE_X11
#include <SDL_syswm.h>

#include <atomic>
#endif

namespace qf {

#ifdef QF_HAVE_X11

namespace {

// Xlib calls its error handler without any context of ours, so what it learns can only be
// kept here. It stays installed for the rest of the process.
std::atomic<bool> windowLost{false};
XErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    windowLost = true;
    return 0;
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void X11WindowWatch::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  if (previousHandler == nullptr) previousHandler = XSetErrorHandler(OnXError);
}

X11WindowWatch::~X11WindowWatch() {
  if (display_ && windowLost) XSync(static_cast<Display*>(display_), False);
}

bool X11WindowWatch::WindowLost() const { return windowLost; }

#else

X11WindowWatch::~X11WindowWatch() = default;
void X11WindowWatch::Watch(SDL_Window*) {}
bool X11WindowWatch::WindowLost() const { return false; }

#endif

}  // namespace qf
