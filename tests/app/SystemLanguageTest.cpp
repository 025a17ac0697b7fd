/*
 * Pins how a locale's language and country together select one of the game's language codes, and
 * that the code for remaining languages stays distinct from the others.
 */
#include <gtest/gtest.h>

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
  // For Chinese the country picks the script, and an empty or unlisted one gives the general code.
  // Letter case does not matter, and empty input counts as another language.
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

// If the values met, a French locale could pass for a known language or for no stored choice.
TEST(SystemLanguage, TheCodeForOtherLanguagesIsNoneTheGameKnows) {
  for (int known : {kLanguageChinese, kLanguageEnglish, kLanguageChineseSimplified, kLanguageChineseTraditional,
                    kLanguageNotStored})
    EXPECT_NE(kLanguageOther, known);
}

}  // namespace
}  // namespace qf::test
