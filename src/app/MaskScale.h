#pragma once
// Resizing a coverage mask (one byte a pixel) the way SDL's software renderer stretches a
// texture with linear filtering: the same sample positions, edge padding and fixed-point
// weights, so a pictogram drawn straight into a surface from a resized mask matches the one the
// renderer draws from the larger picture.
#include <cstdint>
#include <vector>

namespace qf {

// `src` is sw x sh bytes, row after row; the result dw x dh. Empty for an empty size.
std::vector<std::uint8_t> ScaleMask(const std::vector<std::uint8_t>& src, int sw, int sh, int dw, int dh);

}  // namespace qf
