#pragma once
// What the window's display can do, asked before a renderer is chosen. Kept apart because the
// X11 headers define names (None, Status, Bool) that clash with the game's own.
#include <SDL.h>

namespace qf {

// True when the window is on an X display offering neither DRI3 nor DRI2: OpenGL there is
// drawn by the CPU (Xvfb, many remote displays). False when unknown or not on X11.
bool DisplayLacksDirectRendering(SDL_Window* window);

}  // namespace qf
