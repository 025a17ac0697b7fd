#include "app/MaskScale.h"

#include <cstddef>

namespace qf {

namespace {

// Sample positions in 16.16 fixed point, and weights of 7 bits.
constexpr int kPrecision = 7;
constexpr std::int64_t kOne = std::int64_t{1} << 16;
constexpr int kFracOne = 1 << kPrecision;

inline int Frac(std::int64_t fp) { return static_cast<int>((fp >> (16 - kPrecision)) & (kFracOne - 1)); }
inline int Index(std::int64_t fp) { return static_cast<int>(static_cast<std::uint32_t>(fp) >> 16); }

// Where the first destination pixel's centre falls in the source, the step between
// destination pixels, and how many destination pixels at each end fall outside the source's
// interpolable span (they repeat its edge).
struct Axis {
  std::int64_t start = 0;
  int step = 0, leftPad = 0, rightPad = 0;
};

Axis Plan(int src, int dst) {
  Axis a;
  a.step = static_cast<int>((static_cast<std::int64_t>(src) << 16) / dst);
  const int half = static_cast<int>(kOne / 2);
  // The centre of the first destination pixel, rounded as the renderer rounds it.
  const std::int64_t whole = static_cast<std::int64_t>(a.step) * (half >> 16);
  const std::int64_t part = static_cast<std::int64_t>(a.step) * (half & 0xFFFF);
  a.start = whole + ((part + 0x8000) >> 16) - half;
  std::int64_t fp = a.start;
  for (int i = 0; i < dst; ++i, fp += a.step) {
    if (fp < 0)
      ++a.leftPad;
    else if (Index(fp) > src - 2)
      ++a.rightPad;
  }
  return a;
}

// Where destination pixel `i` samples: the lower source index and the weight of the next.
struct Sample {
  int index = 0, frac = 0;
};

Sample At(const Axis& a, int i, int src, int dst) {
  if (i < a.leftPad) return {0, 0};
  if (i > dst - 1 - a.rightPad) return {src > 1 ? src - 2 : 0, src > 1 ? kFracOne : 0};
  const std::int64_t fp = a.start + static_cast<std::int64_t>(i) * a.step;
  return {Index(fp), Frac(fp)};
}

}  // namespace

std::vector<std::uint8_t> ScaleMask(const std::vector<std::uint8_t>& src, int sw, int sh, int dw, int dh) {
  std::vector<std::uint8_t> out;
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || src.size() < static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh))
    return out;
  out.resize(static_cast<std::size_t>(dw) * static_cast<std::size_t>(dh));
  const Axis ax = Plan(sw, dw), ay = Plan(sh, dh);
  auto px = [&](int x, int y) {
    return static_cast<int>(src[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)]);
  };
  for (int j = 0; j < dh; ++j) {
    // Rows: a padded row reads one source row twice with no weight on the second.
    int y0 = 0, y1 = 0, fh0 = 0;
    if (j < ay.leftPad || j > dh - 1 - ay.rightPad) {
      y0 = y1 = j < ay.leftPad ? 0 : sh - 1;
    } else {
      const std::int64_t fp = ay.start + static_cast<std::int64_t>(j) * ay.step;
      y0 = Index(fp);
      y1 = y0 + 1 < sh ? y0 + 1 : y0;
      fh0 = Frac(fp);
    }
    const int fh1 = kFracOne - fh0;
    for (int i = 0; i < dw; ++i) {
      const Sample s = At(ax, i, sw, dw);
      const int x0 = s.index, x1 = sw > 1 ? s.index + 1 : s.index;
      const int left = px(x0, y0) * fh1 + px(x0, y1) * fh0;
      const int right = px(x1, y0) * fh1 + px(x1, y1) * fh0;
      const int v = (left * (kFracOne - s.frac) + right * s.frac) >> (2 * kPrecision);
      out[static_cast<std::size_t>(j) * static_cast<std::size_t>(dw) + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(v > 255 ? 255 : v);
    }
  }
  return out;
}

}  // namespace qf
