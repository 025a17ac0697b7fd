/*
 * Estimates widths from per-glyph advances at size 1 and looks for the first size, stepping down,
 * at which the text fits its box. FitText calls Wrap anew for each size, since a smaller size lets
 * more onto a line. Wrap splits the text at line breaks, cuts each paragraph into pieces and fills
 * lines greedily.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>

namespace qf {

namespace {

// One code point from `s` at `i`; malformed bytes count as one narrow glyph each.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many continuation bytes follow: E4 B8 AD has two and decodes to
  // U+4E2D.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
  ++i;
  // Stops at a byte that is no continuation, so a cut-off sequence does not swallow the next
  // character. At least one byte is consumed per call, which the callers' loops need to end.
  while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0u) == 0x80u)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3Fu);
  return cp;
}

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

// Fractions of the font size: "Will" is 0.92 + 3 * 0.34 = 1.94, or 77.6 units at size 40.
float Advance(char32_t c) {
  if (IsWide(c)) return 1.0f;
  if (c == ' ') return 0.32f;
  if (c == 'M' || c == 'W' || c == 'm' || c == 'w' || c == '@' || c == '%') return 0.92f;
  if (c == 'i' || c == 'l' || c == 'j' || c == 'I' || c == '!' || c == '.' || c == ',' || c == ':' || c == ';' ||
      c == '\'' || c == '|')
    return 0.34f;
  if (c >= 'A' && c <= 'Z') return 0.72f;
  if (c >= '0' && c <= '9') return 0.6f;
  if (c >= 'a' && c <= 'z') return 0.6f;
  return 0.62f;
}

// Pieces that may not be split: a run of non-space narrow glyphs, one ideograph, or a space.
std::vector<std::string> Pieces(const std::string& line) {
  std::vector<std::string> out;
  std::string word;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const char32_t c = NextCodePoint(line, i);
    const std::string glyph = line.substr(start, i - start);
    if (c == ' ' || IsWide(c)) {
      if (!word.empty()) out.push_back(std::move(word));
      // A moved-from string has unspecified content, so it is emptied before reuse.
      word.clear();
      out.push_back(glyph);
    } else {
      word += glyph;
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

std::string TrimSpaces(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return s.substr(b);
}

// Breaks `text` into lines no wider than `width` (in units of the size); false when a piece
// alone is wider.
bool Wrap(const std::string& text, float width, bool wrap, std::vector<std::string>& lines) {
  lines.clear();
  bool ok = true;
  std::size_t from = 0;
  for (;;) {
    const std::size_t nl = text.find('\n', from);
    const std::string para = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
    if (!wrap) {
      lines.push_back(para);
      ok = ok && EstimateTextWidth(para) <= width;
    } else {
      std::string current;
      for (const std::string& piece : Pieces(para)) {
        const std::string tryLine = current + piece;
        // An empty line accepts any piece, even one too wide, which is then reported below.
        // Trailing spaces don't count, as they are trimmed off: at width 3, "go on up" breaks
        // after "go on" (2.72) because the whole would take 4.24.
        if (current.empty() || EstimateTextWidth(TrimSpaces(tryLine)) <= width) {
          current = tryLine;
        } else {
          lines.push_back(TrimSpaces(current));
          current = piece == " " ? "" : piece;
        }
        if (EstimateTextWidth(TrimSpaces(current)) > width) ok = false;
      }
      // Pushed even when empty, so blank paragraphs keep their line and `lines` has at least one
      // entry, which FitText's size() - 1 relies on.
      lines.push_back(TrimSpaces(current));
    }
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  return ok;
}

}  // namespace

float EstimateTextWidth(const std::string& utf8) {
  float w = 0;
  for (std::size_t i = 0; i < utf8.size();) w += Advance(NextCodePoint(utf8, i));
  return w;
}

TextFit FitText(const std::string& utf8, float size, float minSize, float boxWidth, float boxHeight, bool wrap) {
  TextFit fit;
  // At least 1 unless `size` itself is smaller, and never above `size`.
  const float floor = std::min(size, std::max(minSize, 1.f));
  // Steps of about 6 % keep the shrink smooth without trying every size.
  for (float s = size;; s = std::max(floor, s * 0.94f)) {
    const bool widthOk = Wrap(utf8, boxWidth / s, wrap, fit.lines);
    // The first line counts its bare size and each further one the full spacing: three lines at 40
    // take 40 * (2 * 1.3 + 1) = 144.
    const float height = s * (kTextLineSpacing * static_cast<float>(fit.lines.size() - 1) + 1.f);
    fit.fontSize = s;
    fit.fits = widthOk && height <= boxHeight + 0.01f;
    // At the floor the last attempt is returned even if it overflows, with `fits` false.
    if (fit.fits || s <= floor) return fit;
  }
}

}  // namespace qf
