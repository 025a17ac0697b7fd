#include "app/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <unistd.h>

#include <memory>

namespace qf {

namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ConfigFree {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

std::optional<FontFace> Match(FcConfig* config, const std::string& family, bool bold, bool requireFamily) {
  std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternFree> match(FcFontMatch(config, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FontFace face;
  face.file = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  int weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) == FcResultMatch) face.bold = weight >= FC_WEIGHT_BOLD;

  // A face lists its family under several names (and languages); any one of them will do.
  bool familyMatches = false;
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (i == 0) face.family = reinterpret_cast<const char*>(name);
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) familyMatches = true;
  }
  if (requireFamily && !familyMatches) return std::nullopt;
  return face;
}

}  // namespace

std::optional<FontFace> FindFontFace(const std::string& family, bool bold) {
  std::unique_ptr<FcConfig, ConfigFree> config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  return Match(config.get(), family, bold, true);
}

std::optional<GameFonts> PackagedGameFonts(const std::string& file) {
  if (access(file.c_str(), R_OK) != 0) return std::nullopt;
  // The collection's first face is the proportional one; the family has no bold face, so bold
  // is synthesised from the same face.
  const FontFace face{file, 0, false, PreferredFamilies().front()};
  return GameFonts{face, face};
}

std::optional<GameFonts> FindGameFonts() {
  if (auto packaged = PackagedGameFonts(kPackagedGameFont)) return packaged;
  std::unique_ptr<FcConfig, ConfigFree> config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  for (const std::string& family : PreferredFamilies()) {
    auto regular = Match(config.get(), family, false, true);
    if (!regular) continue;
    auto bold = Match(config.get(), family, true, true);
    return GameFonts{*regular, bold ? *bold : *regular};
  }
  auto any = Match(config.get(), "sans-serif", false, false);
  if (!any) return std::nullopt;
  auto bold = Match(config.get(), "sans-serif", true, false);
  return GameFonts{*any, bold ? *bold : *any};
}

}  // namespace qf
