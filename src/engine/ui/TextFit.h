#pragma once
// Fitting a text into its box: words wrap onto further lines and, when even that is too tall or
// a single word too wide, the size steps down towards a floor. Widths are estimated from the
// glyph classes of the game's face (Latin letters, digits, punctuation, CJK ideographs), on the
// generous side, so a text that fits here fits on screen.
#include <string>
#include <vector>

namespace qf {

// Line height as a multiple of the font size.
inline constexpr float kTextLineSpacing = 1.3f;

// Estimated advance of a line at size 1.
float EstimateTextWidth(const std::string& utf8);

struct TextFit {
  std::vector<std::string> lines;
  float fontSize = 0;
  bool fits = false;  // false: even the floor size overflows the box
};

// `wrap` lets words (and ideographs, which need no spaces) move onto further lines; `minSize`
// at or above `size` means the size never shrinks. Explicit line breaks are kept.
TextFit FitText(const std::string& utf8, float size, float minSize, float boxWidth, float boxHeight, bool wrap);

}  // namespace qf
