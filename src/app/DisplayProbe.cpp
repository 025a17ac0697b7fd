/*
 * Asks the X server behind the window whether it knows DRI3 or DRI2, and answers false wherever it
 * cannot ask.
 */
#include "app/DisplayProbe.h"

#ifdef QF_HAVE_X11
#include <SDL_syswm.h>
#endif

namespace qf {

bool DisplayLacksDirectRendering(SDL_Window* window) {
#ifdef QF_HAVE_X11
  SDL_SysWMinfo info;
  // SDL fills the struct only if it states its version first.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return false;
  int opcode = 0, event = 0, error = 0;
  Display* d = info.info.x11.display;
  return !XQueryExtension(d, "DRI3", &opcode, &event, &error) && !XQueryExtension(d, "DRI2", &opcode, &event, &error);
#else
  (void)window;
  return false;
#endif
}

}  // namespace qf
