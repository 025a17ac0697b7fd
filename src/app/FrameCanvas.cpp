#include "app/FrameCanvas.h"

#include "app/ChangedAreas.h"

namespace qf {

namespace {
bool SameBox(const Letterbox& a, const Letterbox& b) {
  return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.logicalW == b.logicalW &&
         a.logicalH == b.logicalH;
}
}  // namespace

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
  if (!Ready(ow, oh) || SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
    painter_.Paint(shown, box);
    lastRepainted_ = static_cast<long long>(ow) * oh;
    SDL_RenderPresent(renderer_);
    return;
  }
  if (whole || fresh_ || !SameBox(box, lastBox_)) {
    painter_.Paint(shown, box);
    lastRepainted_ = static_cast<long long>(ow) * oh;
  } else {
    lastRepainted_ = 0;
    for (const PixelBox& a : painter_.PaintChanges(previous, shown, box)) lastRepainted_ += Area(a);
  }
  fresh_ = false;
  lastBox_ = box;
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
