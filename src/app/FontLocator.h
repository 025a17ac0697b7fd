#pragma once
// Where the game's typeface lives on this machine, asked of fontconfig. WenQuanYi Micro Hei
// covers Latin and Chinese, so all three languages share one face; DejaVu Sans is the fallback
// (Latin only), then whatever fontconfig calls sans-serif.
#include <optional>
#include <string>
#include <vector>

namespace qf {

struct FontFace {
  std::string file;
  int index = 0;      // face inside a collection file (.ttc)
  bool bold = false;  // the file itself is a bold face; otherwise bold is synthesised
  std::string family;
};

struct GameFonts {
  FontFace regular;
  FontFace bold;
};

inline const std::vector<std::string>& PreferredFamilies() {
  static const std::vector<std::string> families{"WenQuanYi Micro Hei", "DejaVu Sans"};
  return families;
}

// The face fontconfig picks for `family`, but only when the pick really is that family (fontconfig
// always answers with something).
std::optional<FontFace> FindFontFace(const std::string& family, bool bold);

// The first preferred family found, with its bold face; empty when fontconfig knows no font.
std::optional<GameFonts> FindGameFonts();

}  // namespace qf
