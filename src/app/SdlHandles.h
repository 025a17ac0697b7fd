#pragma once
// Owning handles for SDL objects, so every early return frees what it made.
#include <SDL.h>

#include <memory>

namespace qf {

struct SdlSurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct SdlTextureFree {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SdlRendererFree {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct SdlWindowFree {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererFree>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlWindowFree>;

// A 32-bit surface with alpha whose pixels read as 0xAARRGGBB words.
inline SurfacePtr MakeArgbSurface(int width, int height) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace qf
