/*
 * Checks what the game screen does as it comes up: the best score and widget of each mode, the
 * play event, the delayed music, the diamond counter and the pause switches. Prefs are written
 * first, since the screen starts from them. Tests that need widgets the scene does not have call
 * Enter, hang them on ui(), and only then let frames run, because the start fills them during
 * those frames. The others call Begin and work on the round it brings up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/MasterManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/GameScreenFixture.h"

namespace qf::test {
namespace {

// timer and moves tell which of the two mode widgets is active; Classic shows neither.
struct ModeCase {
  Mode mode;
  const char* best;
  bool timer, moves;
  const char* event;
};

class ScreenStart : public GameScreenFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ScreenStart, ShowsTheModesBestAndWidgetAndReportsThePlay) {
  const ModeCase& c = GetParam();
  // Three different bests under three keys, so a mode that reads another's key shows the wrong
  // number.
  prefs.SetInt("bestScore", 100);
  prefs.SetInt("bestScoreR", 200);
  prefs.SetInt("bestScoreM", 300);
  Enter(c.mode);
  // The pause panel's record line is not built yet; a text wired in its place shows what it gets.
  auto& record = scene().CreateObject("record")->AddComponent<Text>();
  // Must be wired before the frame below, in which the texts are filled.
  ui().recordOverSettings = &record;
  Frames(1);

  EXPECT_EQ(ui().bestScoreText->text, c.best);
  EXPECT_EQ(record.text, "100") << "the Classic best, whatever the mode";
  EXPECT_EQ(ui().timmer->activeSelf(), c.timer);
  EXPECT_EQ(ui().moveWidget->activeSelf(), c.moves);
  std::vector<std::string> plays;
  // rfind with position 0 can match only at the start, so this keeps the names beginning with
  // "Play_". Comparing the whole list then also catches a play reported twice.
  for (const auto& e : attribution.events())
    if (e.name.rfind("Play_", 0) == 0) plays.push_back(e.name);
  EXPECT_EQ(plays, std::vector<std::string>{c.event});
  // Classic begins at once; the other two wait for their rule popup.
  EXPECT_EQ(player().gameObject().activeSelf(), c.mode == Mode::Classic);
  EXPECT_NE(ui()._graphController, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenStart,
                         ::testing::Values(ModeCase{Mode::Classic, "100", false, false, "Play_Classic"},
                                           ModeCase{Mode::Rush, "200", true, false, "Play_Rush"},
                                           ModeCase{Mode::Move, "300", false, true, "Play_Move"}));

TEST_F(GameScreenFixture, ModeWidgetsShowTheTimerAndTheMovesLeft) {
  Begin(Mode::Move);
  Frames(1);
  GameObject* value = ui().moveWidget->FindChild("Value");
  // A new Move round starts with 30 moves.
  EXPECT_EQ(value->GetComponent<Text>()->text, "30");
}

TEST_F(GameScreenFixture, MusicStartsOneSecondIn) {
  Enter();
  ui().bgmSink = &sound;
  ui().bgmDatabase = "BGM";
  // Checked at 0.9 and 1.1 seconds, a margin on both sides, so the length of single frames does
  // not decide the result.
  Seconds(0.9);
  const std::pair<std::string, std::string> bgm{"BGM", "Quillfall_BGM"};
  EXPECT_EQ(std::count(sound.played().begin(), sound.played().end(), bgm), 0);
  Seconds(0.2);
  // Exactly one: the music must not be started again on later frames.
  EXPECT_EQ(std::count(sound.played().begin(), sound.played().end(), bgm), 1);
}

TEST_F(GameScreenFixture, DiamondCounterCountsUpFromWhatItShows) {
  prefs.SetInt("diamond", 57);
  Begin();
  EXPECT_EQ(ui().diamondText->text, "0") << "the count starts from what the counter showed";
  // Three seconds are enough for the count to run from 0 to its end at 57.
  Seconds(3);
  EXPECT_EQ(ui().diamondText->text, "57");

  MasterManager::Inventory()->diamond = 12;  // spent: a decrease shows at once
  ui().UpdateDiamond();
  EXPECT_EQ(ui().diamondText->text, "12");
}

TEST_F(GameScreenFixture, DiamondCounterThatHoldsNoNumberIsSetAndLogged) {
  prefs.SetInt("diamond", 40);
  Begin();
  // Lets the first count finish, so that it cannot write over the text set next.
  Seconds(3);
  ui().diamondText->text = "forty";
  // Going from 40 to 45 is an increase, which would count up from the shown number. "forty" gives
  // no number to start from, so 45 is written at once.
  MasterManager::Inventory()->diamond = 45;
  ui().UpdateDiamond();
  EXPECT_EQ(ui().diamondText->text, "45");
  EXPECT_GE(log.ErrorCount(), 1);
}

TEST_F(GameScreenFixture, PauseSwitchesFollowTheSettings) {
  // The two settings are opposite, so switches that were swapped or left at a common default would
  // fail.
  prefs.SetInt("turnOnBgm", 0);
  prefs.SetInt("turnOnVibration", 1);
  Enter();
  auto& bgm = scene().CreateObject("bgm")->AddComponent<Toggle>();
  auto& vibration = scene().CreateObject("vibration")->AddComponent<Toggle>();
  ui().bgmToggle = &bgm;
  ui().vibrationToggle = &vibration;
  Frames(1);
  EXPECT_FALSE(bgm.isOn());
  EXPECT_TRUE(vibration.isOn());
}

}  // namespace
}  // namespace qf::test
