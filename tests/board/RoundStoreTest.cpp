// What the store holds of a round beyond its board: an ended round is gone in the write that
// pays its coins, each point becomes a coin once however often the round is revived, the gauge,
// the preview and the game overs come back with the round, and leaving through the pause
// panel or a restart first lets the board come to rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MoveManager.h"
#include "board/TimerManager.h"
#include "data/MasterManager.h"
#include "engine/Random.h"
#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"
#include "support/LegalDrags.h"

namespace qf::test {
namespace {

constexpr const char* kEmptyRecord = R"({"totalscore":0,"baselevelscore":0,"comboCount":0,"level":0,"mapdict":null})";

// Nine rows of a 4-block and a 3-block, column 7 free; the top row's 1-block slides from 4 to
// 5, still held up, and the owed row makes the tenth row: the round is over.
Board NineRows() {
  Board b(8, std::vector<Piece>{{0, 4, "Blue"}, {4, 3, "Green"}});
  b.push_back({{0, 4, "Red"}, {4, 1, "Yellow"}});
  return b;
}

void EndTheRound(DriverSession& r, int score) {
  r.Start("Classic", NineRows(), score, 1);
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(4, 8, 5));
  r.Advance(3.0);
  ASSERT_TRUE(r.State()["isGameOver"].get<bool>());
}

TEST(EndedRound, LeavesTheStoreInTheWriteThatPaysItsCoins) {
  DriverSession r;
  EndTheRound(r, 777);
  const Json prefs = r.Prefs();
  EXPECT_EQ(prefs["classicProgress"], kEmptyRecord);
  EXPECT_EQ(prefs["coins"], 777);
  // Killed at the offer, or gone through the results: the next round is a fresh one, and the
  // 777 are not paid again.
  r.Send(R"({"cmd":"restart_app"})");
  ASSERT_TRUE(r.Settle());
  EXPECT_FALSE(r.State()["isGameOver"].get<bool>());
  EXPECT_EQ(r.State()["gameOverCount"], 0) << "a fresh round";
  EXPECT_LT(r.State()["totalscore"].get<int>(), 777);
  EXPECT_EQ(r.Prefs()["coins"], 777);
}

TEST(EndedRound, QuitDuringItsEndLeavesNothingAndPaysOnce) {
  DriverSession r;
  EndTheRound(r, 500);
  const Json left = r.Send(R"({"cmd":"quit_app"})");
  EXPECT_FALSE(left["stored"].get<bool>());
  EXPECT_EQ(r.Prefs()["classicProgress"], kEmptyRecord);
  EXPECT_EQ(r.Prefs()["coins"], 500);
}

// Plays legal drags until the round is over; false when it never ends.
bool PlayToGameOver(DriverSession& r, Rng& rng, int most = 600) {
  for (int i = 0; i < most; ++i) {
    Json s = r.State();
    if (s["isGameOver"].get<bool>()) return true;
    // The rating card and the video offer of a gift block come up now and then; they are put away.
    for (const Json& popup : s["popups"]) r.Reply(Json{{"cmd", "tap"}, {"target", "Close " + popup.get<std::string>()}});
    if (!s["popups"].empty()) {
      r.Advance(0.5);
      s = r.State();
    }
    const std::vector<Drop> drops = LegalDrops(s);
    if (drops.empty()) {
      ADD_FAILURE() << "no legal move at move " << i;
      return false;
    }
    const Drop d = drops[static_cast<std::size_t>(rng.Range(0, static_cast<int>(drops.size())))];
    r.Drag(d.x, d.y, d.to);
    if (!r.Settle()) {
      ADD_FAILURE() << "the board never came to rest after move " << i;
      return false;
    }
  }
  ADD_FAILURE() << "no game over in " << most << " moves: " << DumpCompact(r.State());
  return false;
}

TEST(RevivedRound, PaysEachPointOnceAcrossItsGameOversAndAKill) {
  DriverSession r;
  EndTheRound(r, 300);
  EXPECT_EQ(r.Prefs()["coins"], 300);
  TakeResurrection(r);
  ASSERT_TRUE(r.Settle());
  // The revived board is stored with what was paid; a kill brings both back.
  const Json stored = ParseJson(r.Prefs()["classicProgress"].get<std::string>()).value();
  EXPECT_EQ(stored["paidScore"], 300);
  EXPECT_EQ(stored["gameOverCount"], 1);
  r.Send(R"({"cmd":"restart_app"})");
  EXPECT_EQ(r.State()["gameOverCount"], 1) << "the resurrections already used stay used";
  Rng rng(7);
  ASSERT_TRUE(PlayToGameOver(r, rng));
  const int score = r.State()["totalscore"].get<int>();
  ASSERT_GT(score, 300) << "the revived round scored";
  EXPECT_EQ(r.Prefs()["coins"], score) << "every point of the round is a coin once";
  EXPECT_EQ(r.State()["inventory"]["coins"], score);
}

// Ends the Rush or Move round on screen: the countdown a tenth of a second from its end, or
// the move limit reached by one quiet move.
void EndTimedRound(DriverSession& r, const std::string& mode) {
  r.SetNextRow(kQuietOwedRow);
  if (mode == "Move") {
    r.game().moveManager->moveLimit = 1;
    ASSERT_TRUE(r.Drag(0, 3, 1));
  } else {
    TimerManager& timer = *r.game().timerManager;
    timer._startTime = r.engine().LocalNowTicks() - (timer._timeLimit - kTicksPerSecond / 10);
  }
  for (int i = 0; i < 600 && !r.player().isGameOver; ++i) r.Frames(1);
  ASSERT_TRUE(r.player().isGameOver);
  ASSERT_TRUE(r.Settle());
}

class TimedRoundOnTheClassicBoard : public ::testing::TestWithParam<const char*> {};

// A Rush or Move round starts from the stored Classic board with its points; those are the
// Classic round's, paid when that round ends. Round after round on the same board, each pays
// only the points it scored itself, and the Classic round is still there to pay its own.
TEST_P(TimedRoundOnTheClassicBoard, PaysOnlyItsOwnPoints) {
  const std::string mode = GetParam();
  DriverSession r;
  r.Start(mode.c_str(), OneRowBoard(), 500, 1);
  const std::string classic = r.Prefs()["classicProgress"].get<std::string>();
  int coins = r.Prefs()["coins"].is_number() ? r.Prefs()["coins"].get<int>() : 0;
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(r.State()["totalscore"], 500) << "round " << round << " starts on the stored Classic board";
    EndTimedRound(r, mode);
    if (HasFatalFailure()) return;
    const int score = r.State()["totalscore"].get<int>();
    coins += score - 500;
    EXPECT_EQ(r.Prefs()["coins"], coins) << "round " << round << " paid points that were not its own";
    EXPECT_EQ(r.State()["inventory"]["coins"], coins);
    EXPECT_EQ(r.Prefs()["classicProgress"], classic) << "the Classic round stays stored";
    // The results say what was paid.
    r.Advance(6);
    const Json results = r.Send(R"({"cmd":"popup","name":"New Settlement"})");
    ASSERT_GE(results["labels"].size(), 3u);
    const std::string paid = results["labels"][2].get<std::string>();
    EXPECT_TRUE(paid.ends_with(": " + std::to_string(score - 500))) << paid;
    r.Send(R"({"cmd":"restart_app"})");
    ASSERT_TRUE(r.Settle());
  }
}

// A stored Classic board with no points yet (left straight after its opening rows) comes back
// in Classic; a Rush or Move round deals its own board instead of taking it over.
TEST_P(TimedRoundOnTheClassicBoard, TakesNoBoardWithoutPoints) {
  const std::string mode = GetParam();
  const Board stored = OneRowBoard();
  auto boardOf = [](const Json& state) {
    Board rows;
    for (const Json& row : state["rows"]) {
      rows.emplace_back();
      for (const Json& b : row) rows.back().push_back({b["x"].get<int>(), b["len"].get<int>()});
    }
    return rows;
  };
  auto same = [](const Board& a, const Board& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t y = 0; y < a.size(); ++y) {
      if (a[y].size() != b[y].size()) return false;
      for (std::size_t i = 0; i < a[y].size(); ++i)
        if (a[y][i].x != b[y][i].x || a[y][i].len != b[y][i].len) return false;
    }
    return true;
  };
  {
    // One game at a time: the registry is the running app's.
    DriverSession classic;
    classic.Start("Classic", stored, 0, 1);
    ASSERT_TRUE(classic.Settle());
    EXPECT_TRUE(same(boardOf(classic.State()), stored)) << "Classic resumes its own board";
  }
  DriverSession r;
  r.Start(mode.c_str(), stored, 0, 1);
  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  EXPECT_FALSE(same(boardOf(s), stored)) << "the " << mode << " round took over a board without points";
  EXPECT_EQ(s["totalscore"], 0);
  EXPECT_FALSE(RowCount(s) == 0) << "the round dealt its opening rows";
}

INSTANTIATE_TEST_SUITE_P(Modes, TimedRoundOnTheClassicBoard, ::testing::Values("Rush", "Move"));

TEST(ResumedRound, KeepsItsGaugePreviewAndGameOvers) {
  DriverSession r;
  std::string text = SavedRound(OneRowBoard(), 900, 2);
  text.pop_back();
  text += R"(,"power":30,"nexrow":[2,0,1,3,0],"gameOverCount":2,"paidScore":400})";
  r.Send(Json{{"cmd", "start"}, {"prefs", Json{{"bestScore", 100}, {"classicProgress", text}}}});
  const Json s = r.State();
  EXPECT_EQ(s["power"], 30);
  EXPECT_EQ(s["nexrow"], Json::parse("[2,0,1,3,0]"));
  EXPECT_EQ(s["gameOverCount"], 2);
  EXPECT_EQ(r.player().paidScore, 400);
}

// The count of game overs is read as stored, without an upper limit: at the top of the range
// the next game over keeps it there (no offer is left) instead of wrapping it negative.
TEST(ResumedRound, AGameOverCountAtTheTopStaysThere) {
  DriverSession r;
  std::string text = SavedRound(NineRows(), 500, 1);
  text.pop_back();
  text += R"(,"gameOverCount":2147483647})";
  r.Send(Json{{"cmd", "start"}, {"prefs", Json{{"bestScore", 100}, {"classicProgress", text}}}});
  ASSERT_EQ(r.State()["gameOverCount"], 2147483647);
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(4, 8, 5));
  r.Advance(3.0);
  const Json s = r.State();
  ASSERT_TRUE(s["isGameOver"].get<bool>());
  EXPECT_EQ(s["gameOverCount"], 2147483647);
  EXPECT_EQ(CountPrefix(r.Notices(), "GameOverUi"), 1) << "past the fourth game over only the results are left";
}

TEST(ResumedRound, AnOlderSaveStartsWithAnEmptyGaugeAFreshPreviewAndNoGameOver) {
  DriverSession r;
  r.Start("Classic", OneRowBoard(), 900, 2);
  const Json s = r.State();
  EXPECT_EQ(s["totalscore"], 900);
  EXPECT_EQ(s["power"], 0);
  EXPECT_EQ(s["gameOverCount"], 0);
  EXPECT_FALSE(s["nexrow"].empty());
  EXPECT_EQ(r.player().paidScore, 0);
}

// The pause panel's Menu a moment into a clearing turn: the round is stored as the turn ends,
// not as it stands. The moments are those of the drop's fall, clear, owed row and rise.
TEST(PauseMenu, MidTurnStoresTheBoardTheTurnComesToRestIn) {
  std::string reference;
  {
    DriverSession r;
    r.Start("Classic", TwoRowBoard(), 100, 1);
    r.SetNextRow(kQuietOwedRow);
    ASSERT_TRUE(r.Drag(5, 1, 7));
    ASSERT_TRUE(r.Settle());
    reference = r.ExpectedSave();
  }
  for (const double after : {0.0, 0.3, 0.6, 1.0, 1.3, 1.6}) {
    DriverSession r;
    r.Start("Classic", TwoRowBoard(), 100, 1);
    r.SetNextRow(kQuietOwedRow);
    ASSERT_TRUE(r.Drag(5, 1, 7));
    r.Advance(after);
    r.Tap("Pause");
    r.Advance(0.3);
    r.LeaveBy("OnclickQuit", 0.5);
    ASSERT_EQ(r.State()["scene"], "menu") << after;
    EXPECT_EQ(r.Prefs()["classicProgress"], reference) << after << " s after the drop";
  }
}

// A restart from the pause panel during a clearing turn: the turn comes to rest first, but the
// restarted round is not kept, and the inventory writes at once again in the new round.
TEST(PauseRestart, MidTurnKeepsNoRound) {
  DriverSession r;
  r.Start("Classic", TwoRowBoard(), 100, 1);
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 1, 7));
  r.Advance(0.2);
  r.Tap("Pause");
  r.Advance(0.3);
  ASSERT_TRUE(r.State()["isGameOver"] == false && r.player().IsBusy()) << "still in the turn";
  r.LeaveBy("OnclickRestart", 0);
  EXPECT_EQ(r.Prefs()["classicProgress"], kEmptyRecord);
  EXPECT_EQ(r.State()["gameOverCount"], 0);
  EXPECT_EQ(r.State()["totalscore"], 0) << "a fresh round";
  ASSERT_TRUE(r.Settle());
  EXPECT_FALSE(MasterManager::Inventory()->WritesHeld());
}

// A board that never comes to rest (here a turn opened that nothing will end) is left after the
// bounded run: the round stored at the last rest stays, and one line says so.
TEST(Leave, ABoardThatNeverRestsKeepsTheLastRoundAtRest) {
  DriverSession r;
  r.Start("Classic", OneRowBoard(), 900, 2);
  const Json before = r.Prefs()["classicProgress"];
  r.ErrorLines();
  r.player().OpenTurn();
  const Json left = r.Send(R"({"cmd":"quit_app"})");
  EXPECT_TRUE(left["finished"].get<bool>());
  EXPECT_TRUE(left["stored"].get<bool>());
  EXPECT_EQ(r.Prefs()["classicProgress"], before);
  const std::vector<std::string> errors = r.ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("did not come to rest"), std::string::npos) << errors[0];
  EXPECT_EQ(r.State()["totalscore"], 900) << "the round comes back as it was last at rest";
}

}  // namespace
}  // namespace qf::test
