#pragma once
// A picture of the game without a window: a software renderer drawing into a surface, for
// screenshots, tests and benchmarks.
#include <memory>
#include <optional>
#include <vector>

#include "app/FontLocator.h"
#include "app/Painter.h"
#include "app/PngWriter.h"
#include "app/SdlHandles.h"
#include "engine/DrawList.h"
#include "engine/Letterbox.h"
#include "engine/Log.h"

namespace qf {

class Offscreen {
 public:
  // Null when SDL cannot make the surface or its renderer (the reason goes to `log`).
  static std::unique_ptr<Offscreen> Create(int width, int height, const std::optional<GameFonts>& fonts, Log& log);

  // Paints `list` (pixels of a logicalW x logicalH screen) letterboxed into the picture.
  void Paint(const DrawList& list, float logicalW, float logicalH);
  // Repaints only where `after` differs from `before`, the picture the surface holds; returns
  // the areas repainted.
  std::vector<PixelBox> PaintChanges(const DrawList& before, const DrawList& after, float logicalW, float logicalH);
  Letterbox BoxFor(float logicalW, float logicalH) const;
  Image Read() const;  // RGB

  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Surface* surface() const { return surface_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  Painter& painter() { return *painter_; }

 private:
  Offscreen() = default;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace qf
