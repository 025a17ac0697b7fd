// The language choice re-labels every text on screen at once and is stored.
#include <gtest/gtest.h>

#include <set>

#include "support/DriverFixture.h"
#include "support/ShellFixture.h"
#include "data/MasterManager.h"
#include "engine/ui/Text.h"
#include "ui/AutoText.h"
#include "scenes/look/HudWidgets.h"
#include "ui/MainMenuManager.h"

namespace qf::test {
namespace {

// Drives the menu by taps and checks the language from both directions: a choice that is stored
// and re-labels the live scene, and a stored code that a start reads back. TextOf reads from the
// scene and not from the table, so an assertion sees what a label really holds. The later tests
// walk the rows of the table itself, after a start, and compare them with the labels the screens
// use and with the code left in the prefs.
struct LanguageTest : ::testing::Test, ShellSession {
  std::string TextOf(const std::string& object) {
    GameObject* o = driver().app()->engine().scene()->Find(object);
    // Two different strings, so that a failed comparison tells a missing object from an object
    // without a text.
    if (!o) return "(none)";
    Text* t = o->GetComponentInChildren<Text>(true);
    return t ? t->text : "(no text)";
  }
};

TEST_F(LanguageTest, ChoosingTraditionalChineseStoresItAndRelabelsEveryTextAtOnce) {
  StartMenu(Json{{"bestScore", 5}});
  EXPECT_EQ(TextOf("Play"), "Play");
  Tap("OpenSettings");
  Advance(0.3);
  Tap("OpenPopup");
  Advance(0.3);
  ASSERT_TRUE(Shown("Language Popup"));
  Tap("SetTraditionalChinese");
  EXPECT_EQ(Prefs()["language"], 41);
  EXPECT_EQ(TextOf("Play"), "開始遊戲");
  EXPECT_EQ(TextOf("SetRushMode"), "極速模式");
  // Texts of popups not shown change as well, and the best scores follow.
  EXPECT_EQ(TextOf("Rush Unlock Tip 1"), "極速模式未解鎖");
  driver().app()->menu().menu->UpdateLanguage();
  // The line joins a translated word with the number from the prefs, here the 5 given at the
  // start.
  EXPECT_EQ(driver().app()->menu().menu->bestScoreText->text, "最高分 5");
  for (AutoText* t : driver().app()->engine().scene()->FindObjectsOfType<AutoText>(true)) {
    const Text* text = t->gameObject().GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text, "unset") << "label " << t->label << " is missing from the table";
  }
}

TEST_F(LanguageTest, TheChoiceHoldsAcrossStarts) {
  StartMenu();
  Tap("OpenSettings");
  Advance(0.3);
  Tap("OpenPopup");
  Advance(0.3);
  Tap("SetSimplifiedChinese");
  Send(R"({"cmd":"restart_app"})");
  Advance(1.5);
  EXPECT_EQ(TextOf("Play"), "开始游戏");
}

// Every label a screen asks for, in each of the three languages.
TEST_F(LanguageTest, EveryLabelOfEveryScreenIsInTheTable) {
  std::set<std::string> labels;
  // Looks the scene up anew at each call, because the steps between the calls move to other
  // screens. The set drops repeated labels.
  auto collect = [&] {
    const Scene& scene = *driver().app()->engine().scene();
    for (const AutoText* t : scene.FindObjectsOfType<AutoText>(true)) labels.insert(t->label);
    for (const HudCaption* c : scene.FindObjectsOfType<HudCaption>(true)) labels.insert(c->label);
  };
  Send(Json{{"cmd", "start"}, {"entry", "loader"}});
  collect();
  Advance(1.5);
  collect();
  Play();
  collect();
  for (const char* mode : {"Rush", "Move"}) {
    Send(Json{{"cmd", "start"}, {"mode", mode}});
    collect();
  }
  // Without this an empty set would pass the loop below unnoticed.
  ASSERT_GT(labels.size(), 30u);
  const TextRepo& repo = *MasterManager::TextRepo();
  for (const std::string& label : labels) {
    bool found = false;
    // A row with one of the three texts empty counts as missing.
    for (const TextConfig& row : repo.configs())
      if (row.Label == label) found = !row.English.empty() && !row.Chinese.empty() && !row.TraditionalChinese.empty();
    EXPECT_TRUE(found) << "label \"" << label << "\" lacks a row or a language";
  }
}

// One start. In {42, 41, 41} the stored 42 gives way to the device's 41, while {7, 40, 7} keeps
// its 7.
struct StoredCase {
  int stored;
  int device;
  int shown;  // the code in use afterwards
};

class StoredLanguage : public LanguageTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLanguage, AStoredCodeIsKeptAndOnlyNoneStoredIsDetected) {
  const StoredCase& c = GetParam();
  StartMenu(Json{{"language", c.stored}}, Json{{"language", c.device}});
  EXPECT_EQ(Prefs()["language"], c.shown);
  // Codes 6 and 40 read the Chinese column and 41 the Traditional one; 99999 falls through to
  // English.
  const bool chinese = c.shown == 6 || c.shown == 40 || c.shown == 41;
  const TextRepo& repo = *MasterManager::TextRepo();
  for (const TextConfig& row : repo.configs())
    if (row.Label == "Play") {
      const std::string& expected = !chinese ? row.English : c.shown == 41 ? row.TraditionalChinese : row.Chinese;
      EXPECT_EQ(repo.GetTextByLabel("Play"), expected) << "a code with no texts of its own shows English";
    }
}

// The device code differs from the stored one in every case, so taking the wrong one would show.
INSTANTIATE_TEST_SUITE_P(Codes, StoredLanguage,
                         ::testing::Values(StoredCase{6, 10, 6}, StoredCase{10, 41, 10}, StoredCase{40, 10, 40},
                                           StoredCase{41, 10, 41}, StoredCase{42, 41, 41}, StoredCase{7, 40, 7},
                                           StoredCase{-3, 15, -3}, StoredCase{99999, 6, 99999}));

}  // namespace
}  // namespace qf::test
