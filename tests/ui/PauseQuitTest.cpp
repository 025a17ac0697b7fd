// The pause panel and leaving a round: quit stores a Classic round and the next Play resumes
// it, restart clears it, the window's close stores as quit does, and a killed process resumes
// from the last store written.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"
#include "support/ShellFixture.h"
#include "engine/ui/Toggle.h"
#include "ui/ClassicUiController.h"

namespace qf::test {
namespace {

// Plays real rounds through the driver, leaves them in different ways and compares what the next
// Play brings back. The stored classicProgress links the two halves: leaving or ending a turn
// writes it, and a later Classic round is built from it. PlayOneMove makes the board differ from a
// new round and lets it come to rest, so that the snapshot cut out by Round can be compared as a
// whole.
struct PauseTest : ::testing::Test, ShellSession {
  // A returning player in a Classic round, one move in, at rest.
  void PlayOneMove() {
    StartMenu(Json{{"bestScore", 100}});
    Play();
    Settle();
    MoveAnyBlock();
    Settle();
  }
  // Moves the first block that has a free cell beside it.
  void MoveAnyBlock() {
    const Json s = State();
    const Json& rows = s["rows"];
    for (std::size_t y = 0; y < rows.size(); ++y) {
      // One flag for each of the eight columns: a block at x 2 with length 3 marks 2, 3 and 4.
      std::vector<bool> used(8, false);
      for (const Json& b : rows[y])
        for (int i = 0; i < b["len"].get<int>(); ++i) used[static_cast<std::size_t>(b["x"].get<int>() + i)] = true;
      for (const Json& b : rows[y]) {
        const int x = b["x"].get<int>(), len = b["len"].get<int>();
        // The edge is tested first, so the flags are not read past the end: x 5 with length 3
        // gives 8 and stops there.
        if (x + len < 8 && !used[static_cast<std::size_t>(x + len)]) {
          Move(x, static_cast<int>(y), x + 1);
          return;
        }
        if (x > 0 && !used[static_cast<std::size_t>(x - 1)]) {
          Move(x, static_cast<int>(y), x - 1);
          return;
        }
      }
    }
    // A board without a move fails the test here instead of letting it go on as if one had been
    // made.
    ADD_FAILURE() << "no block can move";
  }
  // What must come back: the board, the score and the level.
  static Json Round(const Json& s) { return Json{{"rows", s["rows"]}, {"totalscore", s["totalscore"]}, {"level", s["level"]}}; }
  void OpenPause() {
    Tap("Pause");
    Advance(0.3);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Shown("Pause Panel"));
  }
};

TEST_F(PauseTest, QuitFromThePausePanelStoresTheRoundAndPlayResumesIt) {
  PlayOneMove();
  const Json before = Round(State());
  // Both values are taken while the round is on screen, since after leaving it the state is the
  // menu's.
  const std::string expected = ExpectedSave();
  OpenPause();
  LeaveBy("OnclickQuit");
  EXPECT_EQ(State()["scene"], "menu");
  EXPECT_EQ(Prefs()["classicProgress"], expected);
  Play();
  EXPECT_EQ(Round(State()), before);
}

TEST_F(PauseTest, ClosingTheWindowStoresTheRoundAndTheNextStartResumesIt) {
  PlayOneMove();
  const Json before = Round(State());
  const Json reply = Send(R"({"cmd":"quit_app"})");
  EXPECT_EQ(reply["stored"], true);
  EXPECT_EQ(State()["scene"], "start") << "the app starts again at its loader";
  Advance(1.0);
  Play();
  EXPECT_EQ(Round(State()), before);
}

TEST_F(PauseTest, AKilledProcessResumesFromTheLastEndOfTurn) {
  PlayOneMove();
  OpenPause();
  LeaveBy("OnclickQuit");
  Play();
  const Json quit = Round(State());
  MoveAnyBlock();
  Settle();
  const Json afterMove = Round(State());
  // The store written by quitting holds the older board. Unless the two differ, a resume from that
  // older store would look right as well.
  ASSERT_NE(afterMove, quit);
  Send(R"({"cmd":"restart_app"})");
  Advance(1.0);
  Play();
  EXPECT_EQ(Round(State()), afterMove) << "every end of turn is stored: the move outlives the process";
}

TEST_F(PauseTest, ClosingTheWindowOutsideAClassicRoundStoresNothing) {
  StartMenu(Json{{"bestScore", 100}});
  // Asked once from the menu and once from a Rush round; the key must be absent at the end, not
  // merely empty.
  EXPECT_EQ(Send(R"({"cmd":"quit_app"})")["stored"], false);
  Advance(1.0);
  Tap("SetRushMode");
  Play();
  FindPopup("Rush Rule")->buttonSlots.at(0)->onClick();
  Advance(1);
  EXPECT_EQ(Send(R"({"cmd":"quit_app"})")["stored"], false);
  EXPECT_FALSE(Prefs().contains("classicProgress"));
}

TEST_F(PauseTest, RestartStoresTheEmptyRoundInEveryMode) {
  PlayOneMove();
  OpenPause();
  LeaveBy("OnclickQuit");
  // A real Classic round has to be stored first, or the clearing done from the Move round below
  // would prove nothing.
  ASSERT_NE(Prefs()["classicProgress"], "");
  Tap("SetMoveMode");
  Play();
  Press("Move Rule", 0);
  OpenPause();
  LeaveBy("OnclickRestart");
  const Json s = State();
  EXPECT_EQ(s["scene"], "game");
  EXPECT_EQ(s["mode"], "Move");
  EXPECT_EQ(Prefs()["classicProgress"],
            R"({"totalscore":0,"baselevelscore":0,"comboCount":0,"level":0,"mapdict":null})");
}

TEST_F(PauseTest, QuitAfterTheRoundHasEndedLeavesNothingToResume) {
  PlayOneMove();
  // Set by hand to reach the end of the round without playing to it. Quitting must then store the
  // empty round and not the board.
  player().isGameOver = true;  // the board is flying away
  OpenPause();
  LeaveBy("OnclickQuit");
  EXPECT_EQ(Prefs()["classicProgress"],
            R"({"totalscore":0,"baselevelscore":0,"comboCount":0,"level":0,"mapdict":null})");
}

TEST_F(PauseTest, SwitchesOnThePanelApplyAndSaveAtOnce) {
  PlayOneMove();
  OpenPause();
  ClassicUiController& ui = *driver().app()->game().ui;
  EXPECT_TRUE(ui.bgmToggle->isOn());
  Tap("OnBgmToggleChanged");
  Tap("OnVibrationToggleChanged");
  // Read with the panel still open, so saving cannot depend on closing it. The switch that was not
  // tapped keeps its 1.
  const Json prefs = Prefs();
  EXPECT_EQ(prefs["turnOnBgm"], 0);
  EXPECT_EQ(prefs["turnOnVibration"], 0);
  EXPECT_EQ(prefs["turnOnSoundEffects"], 1);
  Tap("ClosePausePanel");
  Advance(0.3);
  EXPECT_FALSE(Shown("Pause Panel"));
  OpenPause();
  EXPECT_FALSE(ui.bgmToggle->isOn()) << "the panel shows the settings";
}

TEST_F(PauseTest, EscapeWorksThePausePanelInARoundAndClosesPopupsElsewhere) {
  PlayOneMove();
  GameApp& app = *driver().app();
  // The result says whether Escape found something to do: true for opening and for closing, false
  // once nothing is up.
  EXPECT_TRUE(app.OnEscape());
  Advance(0.3);
  EXPECT_TRUE(Shown("Pause Panel"));
  EXPECT_TRUE(app.OnEscape());
  Advance(0.3);
  EXPECT_FALSE(Shown("Pause Panel"));
  Tap("Pause");
  Advance(0.3);
  LeaveBy("OnclickQuit");
  Tap("OpenSettings");
  Advance(0.3);
  ASSERT_TRUE(Shown("Settings"));
  EXPECT_TRUE(app.OnEscape());
  Advance(0.3);
  EXPECT_TRUE(State()["popups"].empty());
  EXPECT_FALSE(app.OnEscape()) << "nothing left to close";
}

TEST_F(PauseTest, EscapeLeavesTheRuleCardToItsOwnAnswer) {
  StartMenu(Json{{"bestScore", 100}});
  Tap("SetRushMode");
  Play();
  ASSERT_TRUE(Shown("Rush Rule"));
  // False with the card still up: only its own button answers it.
  EXPECT_FALSE(driver().app()->OnEscape());
  EXPECT_TRUE(Shown("Rush Rule"));
}

TEST_F(PauseTest, LosingFocusShowsThePausePanel) {
  PlayOneMove();
  driver().app()->OnFocusLost();
  Advance(0.3);
  EXPECT_EQ(State()["popups"], Json::array({"Pause Panel"}));
  // A second loss must neither stack another panel nor close this one, as a second Escape would.
  driver().app()->OnFocusLost();
  EXPECT_EQ(State()["popups"], Json::array({"Pause Panel"}));
}

}  // namespace
}  // namespace qf::test
