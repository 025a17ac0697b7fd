/*
 * Checks how a locale or a set of environment variables becomes one of the game's integer language
 * codes. Two tables drive the work: language and country pairs go straight to
 * LanguageCodeForLocale, while small variable maps reach LanguageCodeFromEnvironment through a
 * lookup function, so no case has to change the process environment. A final check keeps the code
 * for other languages distinct from the codes the game gives a meaning.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/SystemLanguage.h"
#include "data/LanguageCode.h"

namespace qf::test {
namespace {

TEST(SystemLanguage, LocalesMapToTheGamesLanguageCodes) {
  struct Case {
    const char* language;
    const char* country;
    int code;
  };
  // The country picks the script only for Chinese: CN and SG give simplified, TW and HK
  // traditional, and a missing or different country plain Chinese. Letter case is ignored, as ZH
  // with tw shows.
  const Case cases[] = {
      {"zh", "CN", kLanguageChineseSimplified}, {"zh", "SG", kLanguageChineseSimplified},
      {"zh", "TW", kLanguageChineseTraditional}, {"zh", "HK", kLanguageChineseTraditional},
      {"zh", "", kLanguageChinese},              {"zh", "MY", kLanguageChinese},
      {"ZH", "tw", kLanguageChineseTraditional}, {"en", "US", kLanguageEnglish},
      {"en", "", kLanguageEnglish},              {"fr", "FR", kLanguageOther},
      {"", "", kLanguageOther},                  {"ja", "JP", kLanguageOther},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageCodeForLocale(c.language, c.country), c.code) << c.language << "_" << c.country;
}

TEST(SystemLanguage, TheEnvironmentIsReadInTheUsualOrder) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    Env env;
    std::optional<int> code;
  };
  // LANGUAGE is asked first, then LC_ALL, LC_MESSAGES and LANG, and an empty value passes the
  // question on. In ":fr_FR:zh_CN" the empty entry is skipped and fr_FR decides, so the later
  // Chinese entry is not reached. C and POSIX name no language and give nullopt, which is
  // different from kLanguageOther.
  const Case cases[] = {
      {{{"LANGUAGE", "zh_TW:en"}, {"LANG", "en_US.UTF-8"}}, kLanguageChineseTraditional},
      {{{"LANGUAGE", ":fr_FR:zh_CN"}, {"LANG", "en_US"}}, kLanguageOther},  // the first that names one
      {{{"LANGUAGE", ""}, {"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "en_US"}}, kLanguageChineseSimplified},
      {{{"LC_MESSAGES", "zh_HK.UTF-8@stroke"}, {"LANG", "en_GB"}}, kLanguageChineseTraditional},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_TW"}}, kLanguageEnglish},
      {{{"LANG", "zh-SG"}}, kLanguageChineseSimplified},
      {{{"LANG", "C.UTF-8"}}, std::nullopt},
      {{{"LANGUAGE", "POSIX"}}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    // Answers as getenv does: nullptr for an unset variable, an empty string for one set to
    // nothing. The pointer refers into the case's own map, which outlives the call.
    const auto read = [&c](const char* var) -> const char* {
      const auto it = c.env.find(var);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(LanguageCodeFromEnvironment(read), c.code) << ::testing::PrintToString(c.env);
  }
}

TEST(SystemLanguage, TheCodeForOtherLanguagesIsNoneTheGameKnows) {
  for (int known : {kLanguageChinese, kLanguageEnglish, kLanguageChineseSimplified, kLanguageChineseTraditional,
                    kLanguageNotStored})
    EXPECT_NE(kLanguageOther, known);
}

}  // namespace
}  // namespace qf::test
