#include "app/SymbolRaster.h"

#include "app/Mesh.h"
#include "app/SymbolArt.h"

namespace qf {

SurfacePtr RasterizeSymbol(Symbol symbol, int size) {
  if (size < 1) size = 1;
  SurfacePtr surface = MakeArgbSurface(size, size);
  if (!surface) return nullptr;
  // Painted as white on black and then read back as coverage: cuts are ordinary black fills,
  // so their edges are as smooth as the rest and overlaps simply merge.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return nullptr;
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  Mesh mesh;
  const Paint white = Paint::Solid({1, 1, 1, 1});
  const Paint black = Paint::Solid({0, 0, 0, 1});
  for (const SymbolPart& part : SymbolArt(symbol, static_cast<float>(size))) {
    const Paint& paint = part.cut ? black : white;
    if (part.hole.empty())
      mesh.FillPolygon(part.outline, paint);
    else
      mesh.FillBand(part.outline, part.hole, paint);
    // Parts are drawn one by one: a cut must land on the fills before it and under the next.
    mesh.Flush(renderer.get());
  }
  SDL_RenderFlush(renderer.get());
  renderer.reset();

  SDL_LockSurface(surface.get());
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size; ++x) {
      const Uint32 coverage = (row[x] >> 16) & 0xFF;  // the red channel
      row[x] = (coverage << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(surface.get());
  return surface;
}

}  // namespace qf
