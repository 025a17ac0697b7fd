#pragma once
// The device's system language as the game numbers languages (data/LanguageCode.h).
#include <string>

namespace qf {

// A code that is none of the four the game knows, so the game falls back to English the way
// it does for any other device language.
inline constexpr int kLanguageOther = 15;

// `language` and `country` as SDL reports a locale ("zh", "TW"); case does not matter.
int LanguageCodeForLocale(const std::string& language, const std::string& country);

// The first of the user's preferred locales (SDL_GetPreferredLocales); English when the
// system names none.
int SystemLanguageCode();

}  // namespace qf
