#pragma once
// The device's system language as the game numbers languages (data/LanguageCode.h).
#include <functional>
#include <optional>
#include <string>

namespace qf {

// A code that is none of the four the game knows, so the game falls back to English the way
// it does for any other device language.
inline constexpr int kLanguageOther = 15;

// `language` and `country` as SDL reports a locale ("zh", "TW"); case does not matter.
int LanguageCodeForLocale(const std::string& language, const std::string& country);

// The locale the environment names for messages, in the usual order: the first entry of
// LANGUAGE (a colon-separated list), then LC_ALL, LC_MESSAGES and LANG; the C and POSIX locales
// name no language. `getenv` reads one variable (null when unset). Nothing when none names one.
std::optional<int> LanguageCodeFromEnvironment(const std::function<const char*(const char*)>& getenv);

// The environment's language where it names one, else the first of the user's preferred
// locales (SDL_GetPreferredLocales); English when the system names none.
int SystemLanguageCode();

}  // namespace qf
