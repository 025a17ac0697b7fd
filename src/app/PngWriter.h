#pragma once
// A small PNG encoder for screenshots (SDL2 itself only writes BMP): 8-bit RGB or RGBA,
// one adaptive filter per row, zlib-compressed image data.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace qf {

struct Image {
  int width = 0, height = 0;
  int channels = 3;             // 3 RGB or 4 RGBA
  std::vector<std::uint8_t> pixels;  // rows top to bottom, width * channels bytes each
};

Result<std::vector<std::uint8_t>> EncodePng(const Image& image);
// Writes through a temporary file and renames it, so a failed write never leaves half a picture
// under the final name.
Result<bool> WritePng(const std::string& path, const Image& image);

}  // namespace qf
