#include "app/SurfacePaint.h"

#include <algorithm>
#include <cmath>

namespace qf {

namespace {

// x / 255, truncated, for every x up to 255 * 255: (x + 1 + (x >> 8)) >> 8. In 16-bit lanes
// the compiler multiplies and shifts eight or sixteen channels at once.
inline unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }
inline std::uint8_t Mul255(unsigned a, unsigned b) {
  const std::uint16_t x = static_cast<std::uint16_t>(a * b);
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>(x + 1 + (x >> 8)) >> 8);
}

// The byte a channel's mask selects; false when the mask is not one whole byte.
bool ByteShift(Uint32 mask, int& shift) {
  for (int s = 0; s < 32; s += 8)
    if (mask == (0xFFu << s)) {
      shift = s;
      return true;
    }
  return false;
}

}  // namespace

Rgba8 ToRgba8(Color c) {
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::vector<std::uint8_t> AlphaBytes(SDL_Surface* s) {
  std::vector<std::uint8_t> out;
  if (!s || !s->format || s->format->BytesPerPixel != 4 || s->format->Amask == 0 || SDL_LockSurface(s) != 0) return out;
  const int shift = s->format->Ashift;
  out.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>(row[x] >> shift);
  }
  SDL_UnlockSurface(s);
  return out;
}

std::optional<SurfacePaint> SurfacePaint::For(SDL_Surface* surface) {
  if (!surface || !surface->pixels || !surface->format || SDL_MUSTLOCK(surface)) return std::nullopt;
  const SDL_PixelFormat& f = *surface->format;
  if (f.BytesPerPixel != 4 || surface->pitch % 4 != 0) return std::nullopt;
  SurfacePaint p;
  if (!ByteShift(f.Rmask, p.rShift_) || !ByteShift(f.Gmask, p.gShift_) || !ByteShift(f.Bmask, p.bShift_))
    return std::nullopt;
  p.hasAlpha_ = f.Amask != 0;
  if (p.hasAlpha_) {
    if (!ByteShift(f.Amask, p.aShift_)) return std::nullopt;
  } else {
    // The padding byte: the renderer leaves it clear, and so does a blend here.
    p.aShift_ = 48 - p.rShift_ - p.gShift_ - p.bShift_;
    p.keep_ = ~(0xFFu << p.aShift_);
  }
  if (p.aShift_ < 0 || p.aShift_ > 24 || p.aShift_ % 8 != 0) return std::nullopt;
  p.pixels_ = static_cast<std::uint8_t*>(surface->pixels);
  p.pitch_ = surface->pitch;
  p.width_ = surface->w;
  p.height_ = surface->h;
  return p;
}

PixelBox SurfacePaint::Cut(const PixelBox& clip, const PixelBox& box) const {
  const int x0 = std::max({box.x, clip.x, 0}), y0 = std::max({box.y, clip.y, 0});
  const int x1 = std::min({box.x + box.w, clip.x + clip.w, width_});
  const int y1 = std::min({box.y + box.h, clip.y + clip.h, height_});
  return {x0, y0, x1 - x0, y1 - y0};
}

std::uint32_t SurfacePaint::Scaled(Rgba8 c, unsigned alpha) const {
  std::uint32_t p = (std::uint32_t{Div255(c.r * alpha)} << rShift_) | (std::uint32_t{Div255(c.g * alpha)} << gShift_) |
                    (std::uint32_t{Div255(c.b * alpha)} << bShift_);
  if (hasAlpha_) p |= std::uint32_t{alpha} << aShift_;
  return p;
}

void SurfacePaint::Fill(const PixelBox& clip, const PixelBox& box, Rgba8 c) const {
  const PixelBox r = Cut(clip, box);
  if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
  const std::uint32_t word = Scaled(c, c.a);
  if (c.a == 255) {
    for (int y = r.y; y < r.y + r.h; ++y)
      std::fill_n(reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_) + r.x, r.w, word);
    return;
  }
  // The scaled colour byte by byte in memory order, the padding byte's kept clear.
  std::uint8_t add[4], keep[4];
  for (int k = 0; k < 4; ++k) {
    add[k] = static_cast<std::uint8_t>(word >> (8 * k));
    keep[k] = static_cast<std::uint8_t>(keep_ >> (8 * k));
  }
  const unsigned rest = 255u - c.a;
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint8_t* p = pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_ + static_cast<std::ptrdiff_t>(r.x) * 4;
    for (int i = 0; i < r.w; ++i, p += 4) {
      p[0] = static_cast<std::uint8_t>((Mul255(p[0], rest) + add[0]) & keep[0]);
      p[1] = static_cast<std::uint8_t>((Mul255(p[1], rest) + add[1]) & keep[1]);
      p[2] = static_cast<std::uint8_t>((Mul255(p[2], rest) + add[2]) & keep[2]);
      p[3] = static_cast<std::uint8_t>((Mul255(p[3], rest) + add[3]) & keep[3]);
    }
  }
}

void SurfacePaint::Mask(const PixelBox& clip, const std::uint8_t* mask, int pitch, const PixelBox& part, int x, int y,
                        Rgba8 c) const {
  const PixelBox r = Cut(clip, {x, y, part.w, part.h});
  if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
  // The tint at full strength (its alpha lane, where there is one, at 255): each pixel scales
  // it by the mask's coverage times the tint's alpha, as the renderer's tinted copy does.
  const std::uint32_t word = Scaled(c, 255);
  std::uint8_t colour[4], keep[4];
  for (int k = 0; k < 4; ++k) {
    colour[k] = static_cast<std::uint8_t>(word >> (8 * k));
    keep[k] = static_cast<std::uint8_t>(keep_ >> (8 * k));
  }
  const unsigned alpha = c.a;
  // The shape masks are ARGB textures to the renderer: onto a surface of the same channel
  // order an untinted copy takes the renderer's plain blend, onto any other its general one.
  const bool sameOrder = rShift_ == 16 && gShift_ == 8 && bShift_ == 0;
  if (sameOrder && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
    WhiteMask(r, mask, pitch, part, x, y);
    return;
  }
  for (int row = r.y; row < r.y + r.h; ++row) {
    std::uint8_t* p = pixels_ + static_cast<std::ptrdiff_t>(row) * pitch_ + static_cast<std::ptrdiff_t>(r.x) * 4;
    const std::uint8_t* __restrict src = mask + static_cast<std::ptrdiff_t>(part.y + row - y) * pitch + (part.x + r.x - x);
    for (int i = 0; i < r.w; ++i, p += 4) {
      const unsigned a = Mul255(src[i], alpha), rest = 255u - a;
      p[0] = static_cast<std::uint8_t>((Mul255(colour[0], a) + Mul255(p[0], rest)) & keep[0]);
      p[1] = static_cast<std::uint8_t>((Mul255(colour[1], a) + Mul255(p[1], rest)) & keep[1]);
      p[2] = static_cast<std::uint8_t>((Mul255(colour[2], a) + Mul255(p[2], rest)) & keep[2]);
      p[3] = static_cast<std::uint8_t>((Mul255(colour[3], a) + Mul255(p[3], rest)) & keep[3]);
    }
  }
}

// The renderer's plain per-pixel blend scales by alpha / 256 rather than / 255 and copies the
// pixels it covers fully: the same here, so a white shape's edges keep the renderer's bytes.
void SurfacePaint::WhiteMask(const PixelBox& r, const std::uint8_t* mask, int pitch, const PixelBox& part, int x,
                             int y) const {
  const int alphaByte = aShift_ / 8;
  for (int row = r.y; row < r.y + r.h; ++row) {
    std::uint8_t* p = pixels_ + static_cast<std::ptrdiff_t>(row) * pitch_ + static_cast<std::ptrdiff_t>(r.x) * 4;
    const std::uint8_t* __restrict src = mask + static_cast<std::ptrdiff_t>(part.y + row - y) * pitch + (part.x + r.x - x);
    for (int i = 0; i < r.w; ++i, p += 4) {
      const unsigned a = src[i];
      if (a == 0) continue;
      const unsigned rest = 255u - a;
      for (int k = 0; k < 4; ++k)
        p[k] = static_cast<std::uint8_t>(a == 255 ? 255u : ((255u * a) >> 8) + ((p[k] * rest) >> 8));
      if (!hasAlpha_)
        p[alphaByte] = 0;
      else if (a != 255)
        p[alphaByte] = static_cast<std::uint8_t>(a + ((p[alphaByte] * rest) >> 8));
    }
  }
}

}  // namespace qf
