#pragma once
// The window's picture, kept between frames in a texture of the output's size: a frame that
// differs from the last one in a few places repaints only those places there, then the whole
// texture goes to the window in one copy. A window's own back buffer cannot be kept so (after
// a present its contents are undefined on most renderers), which is why the picture lives in
// a texture of its own; SDL's software renderer is the exception, its window picture lasts, and
// the changes are painted straight into it. Where the renderer has no render targets, every
// frame is painted whole into the window as before.
#include <SDL.h>

#include "app/Painter.h"
#include "app/SdlHandles.h"
#include "engine/DrawList.h"
#include "engine/Letterbox.h"

namespace qf {

class FrameCanvas {
 public:
  FrameCanvas(SDL_Renderer* renderer, Painter& painter) : renderer_(renderer), painter_(painter) {}

  // Shows `shown`, whose predecessor on screen was `previous`, and presents. `whole` says the
  // retained picture cannot be trusted (the first frame, a lost or resized window).
  void Present(const DrawList& shown, const DrawList& previous, bool whole, const Letterbox& box);
  // The renderer lost its textures: the retained picture goes with them.
  void Drop();

  // Output pixels repainted by the last Present (for the frame benchmark's figures).
  long long lastRepainted() const { return lastRepainted_; }

 private:
  bool Ready(int w, int h);

  SDL_Renderer* renderer_;
  Painter& painter_;
  TexturePtr texture_;
  int width_ = 0, height_ = 0;
  bool unsupported_ = false;
  bool fresh_ = true;  // the texture holds no picture yet
  int keepsPicture_ = -1;  // the window's own picture lasts from frame to frame (not known yet: -1)
  Letterbox lastBox_{};
  long long lastRepainted_ = 0;
};

}  // namespace qf
