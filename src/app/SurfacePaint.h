#pragma once
// Drawing straight into the pixels of the surface SDL's software renderer paints on. The
// renderer blends a translucent rectangle or a tinted mask one pixel at a time through code
// that serves every pixel layout; a whole frame's backdrop, stripes and gradient rows cost most
// of its paint that way. Here one known layout (32 bits, a byte a channel) is blended sixteen
// channels at a time in the compiler's vector types.
//
// The arithmetic is the renderer's own (a colour scaled by alpha and truncated, the pixel by
// the rest of alpha and truncated, the two added), so pixels drawn here and pixels drawn by
// the renderer sit side by side without a seam.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "app/PixelBox.h"
#include "engine/Math.h"

namespace qf {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A colour's bytes as the renderer takes them (each channel rounded).
Rgba8 ToRgba8(Color c);
// The alpha of every pixel of a 32-bit picture with alpha (a rendered line, a pictogram), row
// after row: the coverage mask it is drawn from. Empty for any other picture.
std::vector<std::uint8_t> AlphaBytes(SDL_Surface* s);

class SurfacePaint {
 public:
  // Nothing when the surface is not 32-bit with one byte a channel, or must be locked to be
  // drawn on (RLE): those are left to the renderer.
  static std::optional<SurfacePaint> For(SDL_Surface* surface);

  // `c` over every pixel of `box` inside `clip`: replaced when opaque, blended otherwise.
  void Fill(const PixelBox& clip, const PixelBox& box, Rgba8 c) const;
  // A coverage mask tinted `c`: `part` of a mask of `pitch` bytes a row, one byte a pixel,
  // drawn with its top-left corner at (x, y), inside `clip`.
  void Mask(const PixelBox& clip, const std::uint8_t* mask, int pitch, const PixelBox& part, int x, int y,
            Rgba8 c) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SurfacePaint() = default;
  // `box` cut to `clip` and to the surface.
  PixelBox Cut(const PixelBox& clip, const PixelBox& box) const;
  // An untinted mask, blended as the renderer blends an untinted copy onto its own channel order.
  void WhiteMask(const PixelBox& cut, const std::uint8_t* mask, int pitch, const PixelBox& part, int x, int y) const;
  // The colour as a pixel word, each channel scaled by `alpha` (truncated) in its place.
  std::uint32_t Scaled(Rgba8 c, unsigned alpha) const;

  std::uint8_t* pixels_ = nullptr;
  int pitch_ = 0;  // bytes a row
  int width_ = 0, height_ = 0;
  int rShift_ = 0, gShift_ = 0, bShift_ = 0, aShift_ = 0;
  bool hasAlpha_ = false;
  std::uint32_t keep_ = 0xFFFFFFFFu;  // the bits a blend may leave set (not a padding byte)
};

}  // namespace qf
