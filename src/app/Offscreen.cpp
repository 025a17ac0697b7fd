/*
 * Renders draw lists into a memory surface and reads the result back as packed RGB bytes. Create
 * builds surface, software renderer and painter in that order, each resting on the one before.
 * Paint draws the whole picture, PaintChanges updates it from the list it already shows, and both
 * flush so that Read, which looks at the surface directly, finds finished pixels.
 */
#include "app/Offscreen.h"

#include <string>

namespace qf {

std::unique_ptr<Offscreen> Offscreen::Create(int width, int height, const std::optional<GameFonts>& fonts, Log& log) {
  std::unique_ptr<Offscreen> o(new Offscreen());
  o->surface_ = MakeArgbSurface(width, height);
  if (!o->surface_) {
    log.Error(std::string("no picture surface: ") + SDL_GetError());
    return nullptr;
  }
  o->renderer_.reset(SDL_CreateSoftwareRenderer(o->surface_.get()));
  if (!o->renderer_) {
    log.Error(std::string("no software renderer: ") + SDL_GetError());
    return nullptr;
  }
  o->painter_ = std::make_unique<Painter>(o->renderer_.get(), fonts, log);
  // Lets the painter write upright text and pictograms straight into the pixels, provided the
  // surface size equals the renderer's output size.
  o->painter_->DrawInto(o->surface_.get());
  return o;
}

Letterbox Offscreen::BoxFor(float logicalW, float logicalH) const {
  return Letterbox::Fit(logicalW, logicalH, static_cast<float>(surface_->w), static_cast<float>(surface_->h));
}

void Offscreen::Paint(const DrawList& list, float logicalW, float logicalH) {
  painter_->Paint(list, BoxFor(logicalW, logicalH));
  SDL_RenderFlush(renderer_.get());
}

std::vector<PixelBox> Offscreen::PaintChanges(const DrawList& before, const DrawList& after, float logicalW,
                                              float logicalH) {
  std::vector<PixelBox> areas = painter_->PaintChanges(before, after, BoxFor(logicalW, logicalH));
  SDL_RenderFlush(renderer_.get());
  return areas;
}

Image Offscreen::Read() const {
  Image img;
  img.width = surface_->w;
  img.height = surface_->h;
  img.channels = 3;
  img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 3);
  SDL_LockSurface(surface_.get());
  std::size_t o = 0;
  for (int y = 0; y < img.height; ++y) {
    // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond its pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    for (int x = 0; x < img.width; ++x) {
      const Uint32 p = row[x];
      // The alpha in the top byte is dropped: 0xFF204060 becomes 0x20, 0x40, 0x60.
      img.pixels[o++] = static_cast<std::uint8_t>(p >> 16);
      img.pixels[o++] = static_cast<std::uint8_t>(p >> 8);
      img.pixels[o++] = static_cast<std::uint8_t>(p);
    }
  }
  SDL_UnlockSurface(surface_.get());
  return img;
}

}  // namespace qf
