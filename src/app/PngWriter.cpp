#include "app/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qf {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The checksum covers the chunk type and its data, not the length.
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<std::uint32_t>(crc));
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Each row is filtered with the filter whose output has the smallest sum of absolute values,
// the usual heuristic; screenshots are mostly flat fills and gradients, which it suits well.
std::vector<std::uint8_t> Filtered(const Image& img) {
  const std::size_t stride = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.channels);
  const std::size_t bpp = static_cast<std::size_t>(img.channels);
  std::vector<std::uint8_t> out;
  out.reserve((stride + 1) * static_cast<std::size_t>(img.height));
  std::vector<std::uint8_t> best(stride), trial(stride);
  const std::vector<std::uint8_t> zeros(stride, 0);
  for (int y = 0; y < img.height; ++y) {
    const std::uint8_t* row = img.pixels.data() + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* up = y > 0 ? row - stride : zeros.data();
    long bestScore = -1;
    std::uint8_t bestType = 0;
    for (std::uint8_t type = 0; type < 5; ++type) {
      long score = 0;
      for (std::size_t i = 0; i < stride; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0, b = up[i], c = i >= bpp ? up[i - bpp] : 0;
        int pred = 0;
        switch (type) {
          case 1: pred = a; break;
          case 2: pred = b; break;
          case 3: pred = (a + b) / 2; break;
          case 4: pred = Paeth(a, b, c); break;
          default: break;
        }
        const auto v = static_cast<std::uint8_t>(row[i] - pred);
        trial[i] = v;
        score += v < 128 ? v : 256 - v;
      }
      if (bestScore < 0 || score < bestScore) {
        bestScore = score;
        bestType = type;
        best.swap(trial);
      }
    }
    out.push_back(bestType);
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodePng(const Image& image) {
  using R = Result<std::vector<std::uint8_t>>;
  if (image.width < 1 || image.height < 1) return R::Fail("a picture needs at least one pixel");
  if (image.channels != 3 && image.channels != 4) return R::Fail("only RGB and RGBA pictures are written");
  const std::size_t expected =
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * static_cast<std::size_t>(image.channels);
  if (image.pixels.size() != expected) return R::Fail("pixel data does not match the picture's size");

  const std::vector<std::uint8_t> raw = Filtered(image);
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    return R::Fail("zlib could not compress the picture");
  packed.resize(packedSize);

  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(image.width));
  Put32(header, static_cast<std::uint32_t>(image.height));
  header.push_back(8);                                  // bits per channel
  header.push_back(image.channels == 4 ? 6 : 2);       // colour type: RGBA or RGB
  header.insert(header.end(), {0, 0, 0});               // deflate, adaptive filters, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return R::Ok(std::move(out));
}

Result<bool> WritePng(const std::string& path, const Image& image) {
  auto png = EncodePng(image);
  if (!png.ok()) return Result<bool>::Fail(png.error());
  const std::string temp = path + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return Result<bool>::Fail("cannot write " + temp);
  const std::vector<std::uint8_t>& bytes = png.value();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (!written || !closed) {
    std::filesystem::remove(temp, ec);
    return Result<bool>::Fail("writing " + temp + " failed");
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return Result<bool>::Fail("cannot move the picture to " + path);
  }
  return Result<bool>::Ok(true);
}

}  // namespace qf
