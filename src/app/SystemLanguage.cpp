/*
 * Maps a locale's language and region to one of the game's language codes, ignoring case; the
 * system's first preferred locale goes through the same mapping.
 */
#include "app/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "data/LanguageCode.h"

namespace qf {

namespace {
std::string Lower(std::string s) {
  // tolower is undefined for negative values other than EOF, so each char passes through unsigned
  // char first.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

int LanguageCodeForLocale(const std::string& language, const std::string& country) {
  const std::string lang = Lower(language), region = Lower(country);
  if (lang == "zh") {
    if (region == "cn" || region == "sg") return kLanguageChineseSimplified;
    if (region == "tw" || region == "hk") return kLanguageChineseTraditional;
    // Chinese with any other region, "mo" or none at all, gets the generic code.
    return kLanguageChinese;
  }
  if (lang == "en") return kLanguageEnglish;
  return kLanguageOther;
}

int SystemLanguageCode() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return kLanguageEnglish;
  int code = kLanguageEnglish;
  if (locales[0].language)
    code = LanguageCodeForLocale(locales[0].language, locales[0].country ? locales[0].country : "");
  SDL_free(locales);
  return code;
}

}  // namespace qf
