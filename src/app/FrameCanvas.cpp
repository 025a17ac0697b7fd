/*
 * Decides for each frame how much must be repainted, and where. The retained picture is reused
 * only while the output size and letterbox match those it was painted with and fresh_ is clear;
 * otherwise the whole list is painted again. Present relies on Ready to rebuild the texture, and
 * Drop makes the next frame a whole one.
 */
#include "app/FrameCanvas.h"

#include <cstring>

#include "app/ChangedAreas.h"


namespace qf {

namespace {
bool SameBox(const Letterbox& a, const Letterbox& b) {
  return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.logicalW == b.logicalW &&
         a.logicalH == b.logicalH;
}
}  // namespace

// A failure sets unsupported_ for good, even across Drop, so texture creation is not retried every
// frame.
bool FrameCanvas::Ready(int w, int h) {
  if (unsupported_) return false;
  if (texture_ && width_ == w && height_ == h) return true;
  texture_.reset();
  if (!SDL_RenderTargetSupported(renderer_)) {
    unsupported_ = true;
    return false;
  }
  SDL_RendererInfo info;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) format = info.texture_formats[0];
  texture_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!texture_) {
    unsupported_ = true;
    return false;
  }
  // The picture is opaque: copied over the window as it is, never blended.
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  width_ = w, height_ = h;
  fresh_ = true;
  return true;
}

void FrameCanvas::Present(const DrawList& shown, const DrawList& previous, bool whole, const Letterbox& box) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (ow <= 0 || oh <= 0) return;
  if (keepsPicture_ < 0) {
    SDL_RendererInfo info;
    keepsPicture_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
  }
  // SDL's software renderer draws into the window's own picture, which a present leaves as it
  // is: the changes go straight there, with no texture of the window's size beside it.
  const bool direct = keepsPicture_ == 1;
  // The surface is fetched anew each time because resizing a window invalidates the old one.
  painter_.DrawInto(direct ? SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_)) : nullptr);
  if (!direct && (!Ready(ow, oh) || SDL_SetRenderTarget(renderer_, texture_.get()) != 0)) {
    painter_.Paint(shown, box);
    lastRepainted_ = static_cast<long long>(ow) * oh;
    SDL_RenderPresent(renderer_);
    return;
  }
  // The size test matters on the direct route, where Ready never runs and so cannot notice a
  // resize.
  if (whole || fresh_ || !SameBox(box, lastBox_) || ow != width_ || oh != height_) {
    painter_.Paint(shown, box);
    lastRepainted_ = static_cast<long long>(ow) * oh;
  } else {
    lastRepainted_ = 0;
    for (const PixelBox& a : painter_.PaintChanges(previous, shown, box)) lastRepainted_ += Area(a);
  }
  fresh_ = false;
  lastBox_ = box;
  if (direct) {
    width_ = ow, height_ = oh;
    SDL_RenderPresent(renderer_);
    return;
  }
  // The target must be the window again before the copy, and a leftover clip would crop it.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void FrameCanvas::Drop() {
  texture_.reset();
  width_ = height_ = 0;
  fresh_ = true;
}

}  // namespace qf
