#include "app/FontLocator.h"

#include <SDL.h>
#include <strings.h>
#include <unistd.h>

#include <memory>

#include "app/FontconfigLibrary.h"

namespace qf {

namespace {

// One search: the library, and its configuration while the search lasts.
class Fontconfig {
 public:
  Fontconfig() {
    std::string why;
    fc_ = FontconfigLibrary::Load(why);
    // Asked only when the packaged face is missing; the painter then says text is not drawn,
    // and this says why no other face was found.
    if (!fc_) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", why.c_str());
    if (fc_) config_ = fc_->InitLoadConfigAndFonts();
  }
  ~Fontconfig() {
    if (config_) fc_->ConfigDestroy(config_);
  }
  Fontconfig(const Fontconfig&) = delete;
  Fontconfig& operator=(const Fontconfig&) = delete;

  bool usable() const { return config_ != nullptr; }
  std::optional<FontFace> Match(const std::string& family, bool bold, bool requireFamily) const;

 private:
  struct PatternFree {
    const FontconfigLibrary* fc;
    void operator()(FcPattern* p) const { fc->PatternDestroy(p); }
  };
  using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

  std::unique_ptr<FontconfigLibrary> fc_;
  FcConfig* config_ = nullptr;
};

std::optional<FontFace> Fontconfig::Match(const std::string& family, bool bold, bool requireFamily) const {
  const FontconfigLibrary& fc = *fc_;
  PatternPtr pattern(fc.PatternCreate(), PatternFree{&fc});
  if (!pattern) return std::nullopt;
  fc.PatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  fc.PatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  fc.PatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  fc.ConfigSubstitute(config_, pattern.get(), FcMatchPattern);
  fc.DefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(fc.FontMatch(config_, pattern.get(), &result), PatternFree{&fc});
  if (!match || result != FcResultMatch) return std::nullopt;

  FcChar8* file = nullptr;
  if (fc.PatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FontFace face;
  face.file = reinterpret_cast<const char*>(file);
  int index = 0;
  if (fc.PatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  int weight = FC_WEIGHT_REGULAR;
  if (fc.PatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) == FcResultMatch) face.bold = weight >= FC_WEIGHT_BOLD;

  // A face lists its family under several names (and languages); any one of them will do.
  bool familyMatches = false;
  FcChar8* name = nullptr;
  for (int i = 0; fc.PatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (i == 0) face.family = reinterpret_cast<const char*>(name);
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) familyMatches = true;
  }
  if (requireFamily && !familyMatches) return std::nullopt;
  return face;
}

}  // namespace

std::optional<FontFace> FindFontFace(const std::string& family, bool bold) {
  const Fontconfig fc;
  if (!fc.usable()) return std::nullopt;
  return fc.Match(family, bold, true);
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
  const Fontconfig fc;
  if (!fc.usable()) return std::nullopt;
  for (const std::string& family : PreferredFamilies()) {
    auto regular = fc.Match(family, false, true);
    if (!regular) continue;
    auto bold = fc.Match(family, true, true);
    return GameFonts{*regular, bold ? *bold : *regular};
  }
  auto any = fc.Match("sans-serif", false, false);
  if (!any) return std::nullopt;
  auto bold = fc.Match("sans-serif", true, false);
  return GameFonts{*any, bold ? *bold : *any};
}

}  // namespace qf
