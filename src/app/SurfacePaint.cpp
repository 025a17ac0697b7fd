#include "app/SurfacePaint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/ColorBytes.h"

namespace qf {

namespace {

// x / 255, truncated, for every x up to 255 * 255: (x + 1 + (x >> 8)) >> 8. In 16-bit lanes
// the compiler multiplies and shifts eight or sixteen channels at once.
inline unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }
inline std::uint8_t Mul255(unsigned a, unsigned b) {
  const std::uint16_t x = static_cast<std::uint16_t>(a * b);
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>(x + 1 + (x >> 8)) >> 8);
}

// Sixteen bytes (four pixels) at a time, in the compiler's vector types: each byte widened to
// 16 bits, multiplied, divided by 255 as above, narrowed back. Whatever instruction set the
// build targets, these lower to its vector registers; the rows' last pixels go one at a time.
using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U16x16 = std::uint16_t __attribute__((vector_size(32)));

inline U16x16 Widen(U8x16 v) { return __builtin_convertvector(v, U16x16); }
inline U8x16 Narrow(U16x16 v) { return __builtin_convertvector(v, U8x16); }
inline U16x16 Div255(U16x16 x) { return (x + 1 + (x >> 8)) >> 8; }
inline U8x16 Load(const std::uint8_t* p) {
  U8x16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void Store(std::uint8_t* p, U8x16 v) { std::memcpy(p, &v, sizeof v); }
// Four bytes (one pixel, in memory order) repeated over the sixteen.
inline U8x16 Repeat(const std::uint8_t* four) {
  U8x16 v;
  for (int i = 0; i < 16; ++i) v[i] = four[i % 4];
  return v;
}
// Coverage bytes 4G..4G+3 of sixteen, each spread over the four channels of its pixel. On
// x86 two unpacks do it (the baseline instruction set has no byte shuffle, and the compiler's
// general shuffle falls back to moving bytes one at a time there).
template <int G>
inline U16x16 Spread(U8x16 m) {
#if defined(__SSE2__)
  const __m128i v = reinterpret_cast<__m128i>(m);
  const __m128i pairs = G < 2 ? _mm_unpacklo_epi8(v, v) : _mm_unpackhi_epi8(v, v);
  const __m128i quads = G % 2 == 0 ? _mm_unpacklo_epi16(pairs, pairs) : _mm_unpackhi_epi16(pairs, pairs);
  return Widen(reinterpret_cast<U8x16>(quads));
#elif defined(__clang__)
  constexpr int b = 4 * G;
  return Widen(__builtin_shufflevector(m, m, b, b, b, b, b + 1, b + 1, b + 1, b + 1, b + 2, b + 2, b + 2, b + 2, b + 3,
                                       b + 3, b + 3, b + 3));
#else
  constexpr std::uint8_t b = 4 * G;
  constexpr U8x16 order{b, b, b, b, b + 1, b + 1, b + 1, b + 1, b + 2, b + 2, b + 2, b + 2, b + 3, b + 3, b + 3, b + 3};
  return Widen(__builtin_shuffle(m, order));
#endif
}

// Four pixels of a tinted mask: the tint scaled by each pixel's strength `a`, over the pixel
// scaled by the rest.
inline U8x16 Tinted(U8x16 pixels, U16x16 a, U16x16 colour, U8x16 keep) {
  return Narrow(Div255(colour * a) + Div255(Widen(pixels) * (255 - a))) & keep;
}

// The loops over a box's rows, built twice on x86-64: for the baseline instruction set and for
// AVX2, where sixteen 16-bit lanes are one register; the loader picks what the processor has.
// They take scalars only, as a call between the two builds passes vectors differently.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define QF_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define QF_PIXEL_LOOP
#endif

// Whether sixteen coverage bytes are all zero.
inline bool NoneCovered(const std::uint8_t* sixteen) {
  std::uint64_t lo, hi;
  std::memcpy(&lo, sixteen, 8);
  std::memcpy(&hi, sixteen + 8, 8);
  return (lo | hi) == 0;
}

inline void Bytes4(std::uint32_t word, std::uint8_t* out) {
  for (int k = 0; k < 4; ++k) out[k] = static_cast<std::uint8_t>(word >> (8 * k));
}

// `word` (the colour scaled by its alpha, in memory order) over `w` x `h` pixels from `p`.
QF_PIXEL_LOOP void BlendRows(std::uint8_t* p, int pitch, int w, int h, std::uint32_t word, std::uint32_t keepWord,
                             unsigned rest) {
  std::uint8_t add[4], keep[4];
  Bytes4(word, add);
  Bytes4(keepWord, keep);
  const U8x16 addv = Repeat(add), keepv = Repeat(keep);
  const U16x16 restv = U16x16{} + static_cast<std::uint16_t>(rest);
  const int bytes = w * 4;
  for (int y = 0; y < h; ++y, p += pitch) {
    int i = 0;
    for (; i + 16 <= bytes; i += 16) Store(p + i, (Narrow(Div255(Widen(Load(p + i)) * restv)) + addv) & keepv);
    for (; i < bytes; ++i) p[i] = static_cast<std::uint8_t>((Mul255(p[i], rest) + add[i % 4]) & keep[i % 4]);
  }
}

// A coverage mask (`src`, `srcPitch` bytes a row) tinted `word` (the colour at full alpha) at
// `alpha`, over `w` x `h` pixels from `p`.
QF_PIXEL_LOOP void TintRows(std::uint8_t* p, int pitch, const std::uint8_t* src, int srcPitch, int w, int h,
                            std::uint32_t word, std::uint32_t keepWord, unsigned alpha) {
  std::uint8_t colour[4], keep[4];
  Bytes4(word, colour);
  Bytes4(keepWord, keep);
  const U16x16 colourv = Widen(Repeat(colour));
  const U16x16 alphav = U16x16{} + static_cast<std::uint16_t>(alpha);
  const U8x16 keepv = Repeat(keep);
  for (int y = 0; y < h; ++y, p += pitch, src += srcPitch) {
    std::uint8_t* q = p;
    int i = 0;
    // Sixteen pixels a step: one load of their coverage, spread four pixels at a time. Sixteen
    // uncovered pixels (a glyph's or an ellipse's empty corners) stay as they are.
    for (; i + 16 <= w; i += 16, q += 64) {
      if (NoneCovered(src + i)) continue;
      // Each pixel's strength once (coverage times the tint's alpha), then spread.
      const U8x16 m = Narrow(Div255(Widen(Load(src + i)) * alphav));
      Store(q, Tinted(Load(q), Spread<0>(m), colourv, keepv));
      Store(q + 16, Tinted(Load(q + 16), Spread<1>(m), colourv, keepv));
      Store(q + 32, Tinted(Load(q + 32), Spread<2>(m), colourv, keepv));
      Store(q + 48, Tinted(Load(q + 48), Spread<3>(m), colourv, keepv));
    }
    for (; i < w; ++i, q += 4) {
      const unsigned a = Mul255(src[i], alpha), rest = 255u - a;
      for (int k = 0; k < 4; ++k)
        q[k] = static_cast<std::uint8_t>((Mul255(colour[k], a) + Mul255(q[k], rest)) & keep[k]);
    }
  }
}

// The renderer's plain per-pixel blend of an untinted mask onto a surface of its own channel
// order (alpha or padding last): each colour channel takes 255 * a / 256 plus the pixel times
// (255 - a) / 256, alpha takes a plus the same; a fully covered pixel becomes the source.
QF_PIXEL_LOOP void WhiteRows(std::uint8_t* p, int pitch, const std::uint8_t* src, int srcPitch, int w, int h,
                             bool hasAlpha, std::uint32_t keepWord) {
  std::uint8_t keep[4];
  Bytes4(keepWord, keep);
  const U8x16 keepv = Repeat(keep);
  const std::uint8_t lane[4] = {0, 0, 0, 255};
  const U16x16 alphaLane = hasAlpha ? Widen(Repeat(lane)) : U16x16{};
  for (int y = 0; y < h; ++y, p += pitch, src += srcPitch) {
    std::uint8_t* q = p;
    int i = 0;
    for (; i + 16 <= w; i += 16, q += 64) {
      if (NoneCovered(src + i)) continue;
      const U8x16 m = Load(src + i);
      const U16x16 spread[4] = {Spread<0>(m), Spread<1>(m), Spread<2>(m), Spread<3>(m)};
      for (int g = 0; g < 4; ++g) {
        const U16x16 a = spread[g];
        const U16x16 d = Widen(Load(q + 16 * g));
        // Colour lanes 255 * a >> 8, the alpha lane a itself (a * 256 >> 8).
        const U16x16 from = (((255 * a) >> 8) & ~alphaLane) | (a & alphaLane);
        const U16x16 blended = from + ((d * (255 - a)) >> 8);
        const U16x16 none = reinterpret_cast<U16x16>(a == 0), full = reinterpret_cast<U16x16>(a == 255);
        const U16x16 out = (d & none) | ((U16x16{} + 255) & full) | (blended & ~(none | full));
        Store(q + 16 * g, Narrow(out) & keepv);
      }
    }
    for (; i < w; ++i, q += 4) {
      const unsigned a = src[i];
      if (a == 0) continue;
      const unsigned rest = 255u - a;
      for (int k = 0; k < 3; ++k) q[k] = static_cast<std::uint8_t>(a == 255 ? 255u : ((255u * a) >> 8) + ((q[k] * rest) >> 8));
      q[3] = static_cast<std::uint8_t>(!hasAlpha ? 0u : a == 255 ? 255u : a + ((q[3] * rest) >> 8));
    }
  }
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

Rgba8 ToRgba8(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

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
  // The scaled colour in memory order; the padding byte's kept clear.
  BlendRows(pixels_ + static_cast<std::ptrdiff_t>(r.y) * pitch_ + static_cast<std::ptrdiff_t>(r.x) * 4, pitch_, r.w, r.h,
            word, keep_, 255u - c.a);
}

void SurfacePaint::Mask(const PixelBox& clip, const std::uint8_t* mask, int pitch, const PixelBox& part, int x, int y,
                        Rgba8 c) const {
  const PixelBox r = Cut(clip, {x, y, part.w, part.h});
  if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
  // The tint at full strength (its alpha lane, where there is one, at 255): each pixel scales
  // it by the mask's coverage times the tint's alpha, as the renderer's tinted copy does.
  const std::uint32_t word = Scaled(c, 255);
  // The shape masks are ARGB textures to the renderer: onto a surface of the same channel
  // order an untinted copy takes the renderer's plain blend, onto any other its general one.
  const bool sameOrder = rShift_ == 16 && gShift_ == 8 && bShift_ == 0;
  if (sameOrder && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) {
    WhiteMask(r, mask, pitch, part, x, y);
    return;
  }
  TintRows(pixels_ + static_cast<std::ptrdiff_t>(r.y) * pitch_ + static_cast<std::ptrdiff_t>(r.x) * 4, pitch_,
           mask + static_cast<std::ptrdiff_t>(part.y + r.y - y) * pitch + (part.x + r.x - x), pitch, r.w, r.h, word, keep_,
           c.a);
}

// An untinted mask takes the renderer's plain blend, which scales by alpha / 256 rather than
// / 255: the same here, so a white shape's edges keep the renderer's bytes.
void SurfacePaint::WhiteMask(const PixelBox& r, const std::uint8_t* mask, int pitch, const PixelBox& part, int x,
                             int y) const {
  WhiteRows(pixels_ + static_cast<std::ptrdiff_t>(r.y) * pitch_ + static_cast<std::ptrdiff_t>(r.x) * 4, pitch_,
            mask + static_cast<std::ptrdiff_t>(part.y + r.y - y) * pitch + (part.x + r.x - x), pitch, r.w, r.h, hasAlpha_,
            keep_);
}

}  // namespace qf
