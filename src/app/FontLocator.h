#pragma once
// Where the game's typeface lives on this machine. WenQuanYi Micro Hei covers Latin and Chinese,
// so all three languages share one face. It is first looked for where its Debian package puts
// it; only when it is not there is fontconfig asked, whose start-up reads dozens of
// configuration files: for WenQuanYi anywhere, then DejaVu Sans (Latin only), then whatever
// fontconfig calls sans-serif.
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

// The game's face at its packaged place, if that file is there.
std::optional<GameFonts> PackagedGameFonts(const std::string& file);
inline constexpr const char* kPackagedGameFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The packaged face, else the first preferred family fontconfig finds, with its bold face;
// empty when no font is found at all.
std::optional<GameFonts> FindGameFonts();

}  // namespace qf
