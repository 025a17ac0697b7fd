// Screens that keep up with the player: a new language reaches every live text at once, the
// language list shows the one in use, the gift button opens the store, and the results page's
// button says where it leads.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/DriverFixture.h"
#include "support/ShellFixture.h"
#include "ui/LanguageApply.h"
#include "ui/MainMenuManager.h"

namespace qf::test {
namespace {

// Checks menu and results screens end to end: a test starts a session with chosen saved values,
// taps objects by name, lets game time run, and then reads live scene objects or the state the
// driver reports. The language tests read texts and buttons without rebuilding the screen, so a
// change must reach what is already up. The results test restores a nearly full board, ends the
// round with one drag and reads the button's text before pressing it.
struct ScreensKeepUp : ::testing::Test, ShellSession {
  MainMenuManager& menu() { return *driver().app()->menu().menu; }
  GameObject* Object(const char* name) { return driver().app()->engine().scene()->Find(name); }
  // A failed ASSERT leaves only this helper, so the calling test still runs on. The waits give
  // each tap's screen time to appear before the next step.
  void OpenLanguages() {
    Tap("OpenSettings");
    Advance(0.3);
    Tap("OpenPopup");
    Advance(0.3);
    ASSERT_TRUE(Shown("Language Popup"));
  }
  bool Chosen(const char* button) { return Object(button)->GetComponent<LanguageChoiceMark>()->chosen(); }
  // An outline of width zero counts as filled, so this checks how the button looks while Chosen
  // checks the mark's own flag. The button must exist, as the lookup's result is used at once.
  bool Filled(const char* button) { return Object(button)->GetComponent<Button>()->outlineWidth == 0; }
};

TEST_F(ScreensKeepUp, TheBestScoresTakeTheNewLanguageAtOnce) {
  StartMenu(Json{{"bestScore", 250}, {"bestScoreR", 7}, {"bestScoreM", 9}});
  EXPECT_EQ(menu().bestScoreText->text, "Best 250");
  OpenLanguages();
  Tap("SetSimplifiedChinese");
  Advance(0.1);
  EXPECT_EQ(menu().bestScoreText->text, "最高分 250");
  EXPECT_EQ(menu().bestScoreRText->text, "最高分 7");
  EXPECT_EQ(menu().bestScoreMText->text, "最高分 9");
  Tap("SetEnglish");
  Advance(0.1);
  EXPECT_EQ(menu().bestScoreText->text, "Best 250") << "and back, without the menu being built again";
}

TEST_F(ScreensKeepUp, TheLanguageListMarksTheLanguageInUse) {
  StartMenu(Json{{"bestScore", 1}}, Json{{"language", 41}});
  OpenLanguages();
  EXPECT_TRUE(Chosen("SetTraditionalChinese"));
  EXPECT_TRUE(Filled("SetTraditionalChinese"));
  EXPECT_FALSE(Filled("SetEnglish"));
  EXPECT_FALSE(Filled("SetSimplifiedChinese"));
  Tap("SetEnglish");
  Advance(0.1);
  EXPECT_TRUE(Filled("SetEnglish"));
  EXPECT_FALSE(Filled("SetTraditionalChinese"));
  EXPECT_FALSE(Chosen("SetSimplifiedChinese"));
}

TEST_F(ScreensKeepUp, ADeviceInChineseWithoutAScriptMarksSimplified) {
  StartMenu(Json{{"bestScore", 1}}, Json{{"language", 6}});
  OpenLanguages();
  EXPECT_TRUE(Filled("SetSimplifiedChinese"));
  EXPECT_FALSE(Filled("SetEnglish"));
}

TEST_F(ScreensKeepUp, ARushUnlockedOnItsPagePlaysRushFromThatPage) {
  StartMenu(Json{{"bestScore", 1}, {"coins", 30000}, {"isRushUnlocked", 0}});
  Tap("SetRushMode");
  Advance(0.3);
  EXPECT_FALSE(Object("Play")->GetComponent<Button>()->interactable) << "locked: Play rests";
  Press("Rush Unlock Tip 2", 0);
  Press("Unlock Mode Notice", 0);
  // Checked on the same page, with no second tap on the mode: the two presses alone must wake
  // Play, which was resting before them.
  EXPECT_TRUE(Object("Play")->GetComponent<Button>()->interactable);
  Tap("Play");
  Advance(0.5);
  const Json s = State();
  EXPECT_EQ(s["scene"], "game");
  EXPECT_EQ(s["mode"], "Rush");
}

TEST_F(ScreensKeepUp, TheGiftButtonOpensTheStorePage) {
  StartMenu(Json{{"bestScore", 1}, {"diamond", 12}});
  Tap("OpenStore");
  Advance(0.3);
  EXPECT_EQ(State()["popups"], (Json{"Store UI"}));
  Tap("CloseStore");
  Advance(0.3);
  EXPECT_EQ(State()["popups"], Json::array());
  EXPECT_EQ(State()["scene"], "menu");
}

struct ResultsCase {
  int language;
  const char* caption;
};

class ResultsButton : public ::testing::TestWithParam<ResultsCase>, public ShellSession {};

// Nine rows; sliding the top 2-block from column 4 to 5 changes nothing and the owed row then
// tops the stack.
std::string NineRows() {
  std::vector<SavedRow> rows;
  // Rows 0 to 7 fill columns 0 to 6 of 8, so none is complete. The top row, y 8, stops at column
  // 5: its second block covers 4 and 5, and after the slide 5 and 6, still resting on row 7's
  // block over 4 to 6.
  for (int y = 8; y >= 0; --y) rows.push_back({std::to_string(y), {{0, 4, "Blue"}, {4, y == 8 ? 2 : 3, "Blue"}}});
  return SavedRoundText(120, 30, 0, 1, rows);
}

TEST_P(ResultsButton, SaysContinueAndLeadsToTheMenu) {
  Send(Json{{"cmd", "start"},
            {"prefs", {{"bestScore", 500}, {"diamond", 0}, {"classicProgress", NineRows()}}},
            {"language", GetParam().language}});
  // Set before the drag that ends the round, so no video is there when the offer is made.
  Send(Json{{"cmd", "ads"}, {"fill", false}});
  Advance(0.1);
  ASSERT_TRUE(Drag(4, 8, 5));
  ASSERT_TRUE(DriverSession::Settle(10));
  Advance(1.6);
  // No diamonds and no video: the offer is declined and the results follow.
  if (Shown("Diamond Resurrect Popup")) PressButton("Diamond Resurrect Popup", 1);
  Advance(5);
  ASSERT_TRUE(Shown("Settlement"));
  const Popup* page = FindPopup("Settlement");
  ASSERT_EQ(page->buttonSlots.size(), 1u);
  const Text* caption = page->buttonSlots[0]->gameObject().GetComponentInChildren<Text>(true);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, GetParam().caption);
  PressButton("Settlement", 1);
  Advance(1);
  EXPECT_EQ(State()["scene"], "menu");
}

// 40 and 41 differ only in script (继续, 繼續), so serving one Chinese text for both would fail a
// case.
INSTANTIATE_TEST_SUITE_P(Languages, ResultsButton,
                         ::testing::Values(ResultsCase{10, "Continue"}, ResultsCase{40, "继续"},
                                           ResultsCase{41, "繼續"}));

}  // namespace
}  // namespace qf::test
