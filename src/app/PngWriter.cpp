#include "app/PngWriter.h"

#include <zlib.h>

#include <algorithm>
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

// Every row takes the "up" filter: screenshots are flat fills and vertical gradients, where the
// row above predicts nearly every byte. Trying all five filters per row and packing at zlib's
// highest level made a 1080 x 1920 picture cost a few hundred milliseconds for a file only a
// few per cent smaller.
constexpr std::uint8_t kUpFilter = 2;
constexpr int kPackLevel = 6;

std::vector<std::uint8_t> Filtered(const Image& img) {
  const std::size_t stride = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.channels);
  std::vector<std::uint8_t> out((stride + 1) * static_cast<std::size_t>(img.height));
  std::uint8_t* o = out.data();
  for (int y = 0; y < img.height; ++y) {
    const std::uint8_t* row = img.pixels.data() + static_cast<std::size_t>(y) * stride;
    *o++ = kUpFilter;
    if (y == 0) {
      std::copy(row, row + stride, o);
    } else {
      const std::uint8_t* up = row - stride;
      for (std::size_t i = 0; i < stride; ++i) o[i] = static_cast<std::uint8_t>(row[i] - up[i]);
    }
    o += stride;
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
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), kPackLevel) != Z_OK)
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
