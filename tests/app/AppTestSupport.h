/*
 * DecodePng walks the file chunk by chunk, checks each CRC, gathers the compressed data, inflates
 * it and undoes the row filters to get plain pixels. Failures come back as text in the result, not
 * as exceptions or test assertions, so the calling test decides what to do with them.
 */
#pragma once
// Shared by the front-end tests: SDL started once for the binary (headless), and a small PNG
// reader that checks every chunk's CRC with its own table, independent of the writer's zlib.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PngWriter.h"
#include "app/SdlSystem.h"

namespace qf::test {

// The first call starts SDL and later calls share that result. A failed start is kept as null, so
// tests assert on the pointer before painting.
inline std::shared_ptr<SdlSystem> HeadlessSdl() {
  static std::shared_ptr<SdlSystem> sdl = [] {
    auto started = SdlSystem::Start(SdlSystem::Display::Headless);
    return started.ok() ? started.value() : nullptr;
  }();
  return sdl;
}

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // Works bit by bit: `0u - (crc & 1u)` is all ones when the low bit is set and 0 otherwise, so
    // the polynomial is mixed in only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

// Check `error` first: after a failure the other fields hold whatever was read up to that point.
struct DecodedPng {
  Image image;
  std::vector<std::string> chunks;  // chunk types in file order
  std::string error;                // empty when the file decoded
};

// Most significant byte first, as PNG stores its integers: 00 00 02 1C reads as 540.
inline std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Reads the PNG subset the writer produces: 8-bit RGB / RGBA, no interlace, any filters.
inline DecodedPng DecodePng(const std::vector<std::uint8_t>& f) {
  DecodedPng out;
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (f.size() < 8 || !std::equal(sig, sig + 8, f.begin())) return out.error = "bad signature", out;
  std::size_t pos = 8;
  std::vector<std::uint8_t> idat;
  int depth = 0, colour = 0;
  // The 12 bytes are a chunk's length, type and CRC, 4 each; a chunk without data is exactly that
  // long.
  while (pos + 12 <= f.size()) {
    const std::uint32_t len = Be32(&f[pos]);
    if (pos + 12 + len > f.size()) return out.error = "chunk runs past the end", out;
    const std::string type(reinterpret_cast<const char*>(&f[pos + 4]), 4);
    // The CRC covers the type and the data but not the length field, hence `len + 4` bytes
    // starting at the type.
    if (Crc32(&f[pos + 4], len + 4) != Be32(&f[pos + 8 + len])) return out.error = "bad CRC in " + type, out;
    out.chunks.push_back(type);
    const std::uint8_t* d = &f[pos + 8];
    if (type == "IHDR") {
      out.image.width = static_cast<int>(Be32(d));
      out.image.height = static_cast<int>(Be32(d + 4));
      depth = d[8];
      colour = d[9];
      if (d[10] != 0 || d[11] != 0 || d[12] != 0) return out.error = "unexpected method or interlace", out;
    } else if (type == "IDAT") {
      // The image data may be split over several chunks that form one zlib stream, so they are
      // joined before inflating.
      idat.insert(idat.end(), d, d + len);
    }
    pos += 12 + len;
  }
  if (pos != f.size()) return out.error = "trailing bytes", out;
  if (depth != 8 || (colour != 2 && colour != 6)) return out.error = "not 8-bit RGB or RGBA", out;
  const int ch = colour == 6 ? 4 : 3;
  out.image.channels = ch;
  const std::size_t stride = static_cast<std::size_t>(out.image.width) * static_cast<std::size_t>(ch);
  // Every row is preceded by one filter byte: a 540 x 960 RGB picture has a stride of 1620 and
  // inflates to 1621 * 960 bytes.
  std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(out.image.height));
  uLongf rawLen = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawLen, idat.data(), static_cast<uLong>(idat.size())) != Z_OK || rawLen != raw.size())
    return out.error = "image data does not inflate to the picture's size", out;
  out.image.pixels.assign(stride * static_cast<std::size_t>(out.image.height), 0);
  for (int y = 0; y < out.image.height; ++y) {
    const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
    const std::uint8_t* src = &raw[static_cast<std::size_t>(y) * (stride + 1) + 1];
    std::uint8_t* row = &out.image.pixels[static_cast<std::size_t>(y) * stride];
    // Predictions use finished pixels, not filtered bytes, so rows must be decoded from the top
    // and bytes from the left.
    const std::uint8_t* up = y > 0 ? row - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      // The same channel one pixel to the left (a), above (b) and above left (c); neighbours
      // outside the picture count as 0.
      const int a = i >= static_cast<std::size_t>(ch) ? row[i - static_cast<std::size_t>(ch)] : 0;
      const int b = up ? up[i] : 0;
      const int c = up && i >= static_cast<std::size_t>(ch) ? up[i - static_cast<std::size_t>(ch)] : 0;
      int pred = 0;
      switch (filter) {
        case 0: break;
        case 1: pred = a; break;
        case 2: pred = b; break;
        case 3: pred = (a + b) / 2; break;
        // Paeth picks the neighbour closest to a + b - c, with ties going to a, then b. For a =
        // 10, b = 20, c = 15 the estimate is 15, so c is taken.
        case 4: {
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          break;
        }
        default: return out.error = "unknown filter", out;
      }
      // The cast keeps the sum modulo 256, as the filters require: 250 + 10 gives 4.
      row[i] = static_cast<std::uint8_t>(src[i] + pred);
    }
  }
  return out;
}

}  // namespace qf::test
