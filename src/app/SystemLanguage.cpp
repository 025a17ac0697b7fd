/*
 * Turns a locale into the game's language number. The environment is asked first, and SDL's
 * preferred locales only when it names no language. Both routes end in the same language and
 * country mapping, and nothing is cached between calls.
 */
#include "app/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "data/LanguageCode.h"

namespace qf {

namespace {
std::string Lower(std::string s) {
  // Taken as unsigned char because std::tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

int LanguageCodeForLocale(const std::string& language, const std::string& country) {
  const std::string lang = Lower(language), region = Lower(country);
  if (lang == "zh") {
    if (region == "cn" || region == "sg") return kLanguageChineseSimplified;
    if (region == "tw" || region == "hk") return kLanguageChineseTraditional;
    return kLanguageChinese;
  }
  if (lang == "en") return kLanguageEnglish;
  return kLanguageOther;
}

namespace {

// "zh_TW.UTF-8@variant" or "en-GB": the language and the country; nothing for C and POSIX.
std::optional<int> CodeForLocaleName(const std::string& name) {
  const std::string base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return std::nullopt;
  // "zh_TW.UTF-8" is now "zh_TW": cut is 2, giving "zh" and "TW". Without a separator, substr
  // takes the whole name.
  const std::size_t cut = base.find_first_of("_-");
  return LanguageCodeForLocale(base.substr(0, cut), cut == std::string::npos ? "" : base.substr(cut + 1));
}

}  // namespace

std::optional<int> LanguageCodeFromEnvironment(const std::function<const char*(const char*)>& getenv) {
  if (const char* list = getenv("LANGUAGE")) {
    const std::string all = list;
    std::size_t from = 0;
    // Empty, C and POSIX entries are skipped, but an unlisted language ends the search: "fr:en"
    // gives kLanguageOther. The last entry sets `from` past the size, ending the loop.
    while (from <= all.size()) {
      const std::size_t to = std::min(all.find(':', from), all.size());
      if (auto code = CodeForLocaleName(all.substr(from, to - from))) return code;
      from = to + 1;
    }
  }
  // The first non-empty variable decides, so LC_ALL=C hides LANG and yields nothing.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = getenv(var); value && *value) return CodeForLocaleName(value);
  return std::nullopt;
}

int SystemLanguageCode() {
  // SDL reads LANG before LANGUAGE, the other way round from every other program on the desktop.
  if (auto code = LanguageCodeFromEnvironment([](const char* var) { return SDL_getenv(var); })) return *code;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return kLanguageEnglish;
  int code = kLanguageEnglish;
  // A null language marks the end of SDL's list, so English stays.
  if (locales[0].language)
    code = LanguageCodeForLocale(locales[0].language, locales[0].country ? locales[0].country : "");
  SDL_free(locales);
  return code;
}

}  // namespace qf
