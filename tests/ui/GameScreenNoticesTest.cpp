/*
 * Plays one prepared move on the real game screen and checks the notices that it sets off, in
 * three languages. PlayTheCombo fills the preference store, starts the round from it and drags one
 * block; each test then steps simulated time and looks at a popup by name. The score tips and the
 * level banner are expected soon after the move, the record ribbon only later. The last test reads
 * the screen's own list of notices to check their order.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/GameScreenFixture.h"

namespace qf::test {
namespace {

// A null slot becomes a marker text, so a badly wired popup fails the comparison instead of
// crashing the test.
std::vector<std::string> Labels(const Popup& p) {
  std::vector<std::string> out;
  for (const Text* t : p.labelSlots) out.push_back(t ? t->text : "<no slot>");
  return out;
}

struct NoticeCase {
  int language;
  const char* combo;
  const char* levelUp;
  const char* newRecord;
};

class BoardNotices : public GameScreenFixture, public ::testing::WithParamInterface<NoticeCase> {
 protected:
  // A saved round 20 points short of level 2 with a two-row combo ready, and a best score the
  // combo beats.
  void PlayTheCombo() {
    prefs.SetInt("language", GetParam().language);
    // Set before Begin(), because Enter() stores a best score of 100 only when the key is absent.
    prefs.SetInt("bestScore", 490);
    prefs.SetString("classicProgress", TwoRowComboRound(480));
    Begin();
    // The finger goes down at the block's middle, x 6.5, and lifts at 7.5.
    Drag(6, 1, 1, 7);
  }
};

TEST_P(BoardNotices, ComboShowsTheScoreTipsWithTheBoardsWordAndCount) {
  PlayTheCombo();
  Seconds(0.6);
  Popup* tips = popup("ScoreTips");
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->visible());
  EXPECT_EQ(Labels(*tips), (std::vector<std::string>{GetParam().combo, "x2"}));
  EXPECT_FALSE(tips->modal) << "play goes on under a notice";
  Seconds(1.5);
  EXPECT_FALSE(tips->visible()) << "the notice leaves by itself";
}

TEST_P(BoardNotices, LevelUpShowsTheBannerWithTheNewLevel) {
  PlayTheCombo();
  Seconds(0.6);
  Popup* banner = popup("Level Up");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->visible());
  EXPECT_EQ(Labels(*banner), (std::vector<std::string>{GetParam().levelUp, "x 2"}));
}

TEST_P(BoardNotices, BeatingTheBestShowsTheNewRecordRibbonAfterTheTurn) {
  PlayTheCombo();
  Seconds(0.6);
  Popup* ribbon = popup("NewRecord");
  ASSERT_NE(ribbon, nullptr);
  EXPECT_FALSE(ribbon->visible()) << "the record notice waits for the end of the turn";
  // About 3.1 s after the drag in all, counting the 0.6 s above.
  Seconds(2.5);
  EXPECT_TRUE(ribbon->visible());
  EXPECT_EQ(Labels(*ribbon), (std::vector<std::string>{GetParam().newRecord}));
  EXPECT_EQ(ui().newRecordNotices, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardNotices,
                         ::testing::Values(NoticeCase{10, "Combo!", "Level Up!", "New Record!"},
                                           NoticeCase{40, "连击！", "升级！", "新纪录！"},
                                           NoticeCase{41, "連擊！", "升級！", "新紀錄！"}));

TEST_F(GameScreenFixture, NoticesAreRecordedForTheDriverInOrder) {
  prefs.SetInt("bestScore", 490);
  prefs.SetString("classicProgress", TwoRowComboRound(480));
  Begin();
  Drag(6, 1, 1, 7);
  Seconds(4);
  EXPECT_EQ(ui().notices, (std::vector<std::string>{"ScoreTips:Combo! x2", "LevelUp:x 2", "NewRecord"}));
}

}  // namespace
}  // namespace qf::test
