// Sign-in and the local leaderboards as the player meets them in the menu, through the driver:
// the leaderboard button, the question "Sign in to keep your high scores" and the board view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverFixture.h"
#include "engine/ui/Text.h"

namespace qf::test {
namespace {

// Drives a whole app by commands and reads its state back as JSON. In the "Sign In" popup button 1
// is yes and button 2 is not now. Reading the events or the log uses them up, so Analytics() and
// Reported() give what has happened since the last reading, and a call whose result is dropped
// serves as a reset.
struct SignInTest : ::testing::Test {
  DriverSession s;

  void StartMenu(Json prefs, Json boards = Json::object()) {
    // A stored best makes a returning player, with no tutorial in the way. A test that passes its
    // own value, even 0, keeps it.
    if (!prefs.contains("bestScore")) prefs["bestScore"] = 100;
    Json cmd{{"cmd", "start"}, {"entry", "loader"}, {"prefs", std::move(prefs)}};
    if (!boards.empty()) cmd["boards"] = std::move(boards);
    s.Send(cmd);
    s.Advance(1.5);
    // Inside a helper this ASSERT ends StartMenu alone; the test goes on with the failure
    // recorded.
    ASSERT_EQ(s.State()["scene"], "menu");
    // Throws away the start-up's events, such as the banner's, so that tests compare against what
    // they cause themselves.
    Analytics();
  }
  Json Popups() { return s.State()["popups"]; }
  std::vector<std::string> Analytics() {
    std::vector<std::string> out;
    // Held in a local, because before C++23 a range-for over a member of a returned temporary
    // would outlive that temporary.
    const Json e = s.Events();
    for (const Json& n : e["analytics"]) out.push_back(n.get<std::string>());
    return out;
  }
  int Reported() {
    int n = 0;
    const Json reply = s.Send(Json{{"cmd", "log"}});
    for (const Json& l : reply["lines"]) n += l["text"] == "Score Reported........!";
    return n;
  }
  Json BoardLabels() { return s.Send(R"({"cmd":"popup","name":"Leaderboard"})")["labels"]; }
};

TEST_F(SignInTest, APlayerNotSignedInSubmitsFirstIsAskedATenthLaterAndSeesNoBoard) {
  StartMenu(Json{{"bestScore", 2400}, {"bestScoreR", 1800}, {"bestScoreM", 950}});
  s.Tap("ShowLeaderBoard");  // two frames: the press and the release
  EXPECT_EQ(Reported(), 3) << "the three best scores go up first";
  EXPECT_EQ(Popups(), Json::array()) << "the question waits its tenth of a second";
  s.Advance(0.1);
  EXPECT_EQ(Popups(), Json::array({"Sign In"}));
  s.Advance(1);
  EXPECT_EQ(Popups(), Json::array({"Sign In"})) << "no board behind it";
  EXPECT_EQ(Analytics(), std::vector<std::string>{});
  for (const char* mode : {"Classic", "Rush", "Move"})
    EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", mode}})["entries"], Json::array())
        << "submitted while not signed in: nothing kept";
}

TEST_F(SignInTest, NotNowIsAFailureAndTheNextPressAsksAgain) {
  StartMenu(Json::object());
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  s.PressButton("Sign In", 2);
  s.Advance(0.3);
  EXPECT_EQ(Analytics(), std::vector<std::string>{"Login_Fail"});
  EXPECT_FALSE(s.State()["signedIn"].get<bool>());
  EXPECT_EQ(Popups(), Json::array());
  // The cross (or Escape) is a "not now" too, answered once.
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  EXPECT_EQ(Popups(), Json::array({"Sign In"}));
  s.Tap("Close Sign In");
  s.Advance(0.3);
  // One Login_Fail again and not two: the earlier answer was used up by the reading above, and the
  // cross adds a single one of its own.
  EXPECT_EQ(Analytics(), std::vector<std::string>{"Login_Fail"});
  EXPECT_EQ(Popups(), Json::array());
}

TEST_F(SignInTest, AYesSignsInWithoutABoardAndASignedInRushPlayerSeesTheRushBoard) {
  // The best of 2210 was never on the board: it goes up with the press and lands with the yes.
  StartMenu(Json{{"bestScoreR", 2210}}, Json{{"Rush", Json::array({Json{{"score", 1240}, {"date", "12/20/2026 18:05:09"}},
                                                                   Json{{"score", 700}, {"date", "12/18/2026 12:00:00"}}})},
                                             {"Classic", Json::array({Json{{"score", 9999}, {"date", "12/20/2026 18:05:09"}}})}});
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  s.PressButton("Sign In", 1);
  s.Advance(0.3);
  EXPECT_EQ(Analytics(), std::vector<std::string>{"Login_Suc"});
  EXPECT_TRUE(s.State()["signedIn"].get<bool>());
  EXPECT_EQ(Popups(), Json::array({"Toast"})) << "the board waits for the next press";

  s.Tap("SetRushMode");
  s.Advance(0.6);
  s.Tap("ShowLeaderBoard");
  EXPECT_EQ(Analytics(), std::vector<std::string>{"Enter_Leaderboard"});
  s.Advance(0.3);
  ASSERT_TRUE(Popups().back() == "Leaderboard");
  const Json labels = BoardLabels();
  // The title, ten rows of rank, score and date, then two closing lines. Row r starts at 1 + 3 *
  // (r - 1), so 1240 in second place fills labels 4 to 6, and the first empty row, the fourth,
  // starts at 10. Dates are shown without their seconds.
  ASSERT_EQ(labels.size(), 1u + 3 * 10 + 2);
  EXPECT_EQ(labels[0], "Rush");
  EXPECT_EQ(labels[1], "1");
  EXPECT_EQ(labels[2], "2210") << "the best sent before the question, kept by the yes";
  EXPECT_NE(labels[3], "");
  EXPECT_EQ(Json(std::vector<Json>(labels.begin() + 4, labels.begin() + 10)),
            Json::array({"2", "1240", "12/20/2026 18:05", "3", "700", "12/18/2026 12:00"}))
      << "best first, with ranks and dates; the Classic board is not shown";
  EXPECT_EQ(labels[10], "") << "rows past the board's scores are empty";
  EXPECT_EQ(labels[31], "") << "no empty-board line";
  EXPECT_EQ(labels[32], "") << "the best is on the board, highlighted there";
  // Slots 2 and 5 hold the scores of rows 1 and 2, here 2210 and 1240.
  const Text* bestScore = s.FindPopup("Leaderboard")->labelSlots[2];
  const Text* other = s.FindPopup("Leaderboard")->labelSlots[5];
  EXPECT_FALSE(bestScore->color == other->color) << "the player's best stands out";
  s.PressButton("Leaderboard", 1);
  s.Advance(2);
  EXPECT_EQ(Popups(), Json::array()) << "closed, and the toast gone by itself";
}

TEST_F(SignInTest, ASecondPressWhileTheQuestionIsComingAsksOnce) {
  StartMenu(Json{{"bestScore", 2400}});
  s.Tap("ShowLeaderBoard");
  // This press comes before the question's tenth of a second is over. Handled as a press of its
  // own, it would send the scores again and Reported() would give 6.
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  EXPECT_EQ(Popups(), Json::array({"Sign In"}));
  s.PressButton("Sign In", 1);
  s.Advance(0.3);
  EXPECT_EQ(Analytics(), std::vector<std::string>{"Login_Suc"}) << "one question, one answer";
  EXPECT_EQ(Reported(), 3) << "the scores went up once";
  EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", "Classic"}})["entries"].size(), 1u);
}

TEST_F(SignInTest, AnEmptyBoardSaysSoAndABestFromBeforeTheSignInGoesUpWhenItOpens) {
  // A best of 0 is sent like the others but makes no entry, which is why the board still shows its
  // empty line after three reports.
  StartMenu(Json{{"bestScore", 0}}, Json{{"signedIn", true}});
  s.Tap("ShowLeaderBoard");
  s.Advance(0.3);
  EXPECT_EQ(Reported(), 3) << "signed in, the three bests go up before the board opens";
  Json labels = BoardLabels();
  EXPECT_EQ(labels[0], "Classic");
  EXPECT_EQ(labels[1], "");
  EXPECT_EQ(labels[31], "No scores yet. Finish a round to set the first one.");

  // Starts the app afresh with no seeded scores, so the 3200 can come from the stored best alone.
  StartMenu(Json{{"bestScore", 3200}}, Json{{"signedIn", true}});
  s.Tap("ShowLeaderBoard");
  s.Advance(0.3);
  labels = BoardLabels();
  EXPECT_EQ(labels[2], "3200") << "a best made before this run reaches the board";
  EXPECT_EQ(labels[31], "");
  EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", "Classic"}})["entries"],
            Json::array({Json{{"score", 3200}, {"date", "12/23/2026 10:00:01"}}}));
  s.PressButton("Leaderboard", 1);
  s.Advance(0.3);
  s.Tap("ShowLeaderBoard");
  s.Advance(0.3);
  EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", "Classic"}})["entries"].size(), 1u)
      << "sent again, the same best is not a second entry";
}

TEST_F(SignInTest, AQuestionOpenWhenTheMenuGoesIsANotNowAndTheNextMenuAsksAgain) {
  StartMenu(Json::object());
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  ASSERT_EQ(Popups(), Json::array({"Sign In"}));
  s.Send(R"({"cmd":"restart_app"})");
  EXPECT_EQ(Analytics(), std::vector<std::string>{"Login_Fail"}) << "answered once, as the menu went";
  s.Advance(1.5);
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  EXPECT_EQ(Popups(), Json::array({"Sign In"})) << "the new menu holds the service's hooks";
  s.PressButton("Sign In", 1);
  // This start did not go through StartMenu, which drops the start-up's events, so the new menu's
  // banner is still there to be read.
  EXPECT_EQ(Analytics(), (std::vector<std::string>{"Ad_show_Banner", "Login_Suc"})) << "the new menu's banner first";
}

TEST_F(SignInTest, TheDriverRefusesABadBoardsMemberAndKeepsTheRunningApp) {
  StartMenu(Json::object());
  // In order: boards that are not an object, a mode that does not exist, signedIn as a number, a
  // score as text and a date that can't be read. The menu scene afterwards shows that a refused
  // start leaves the running app up.
  for (const char* bad : {R"({"cmd":"start","boards":[]})", R"({"cmd":"start","boards":{"Tetris":[]}})",
                          R"({"cmd":"start","boards":{"signedIn":1}})",
                          R"({"cmd":"start","boards":{"Rush":[{"score":"x","date":"12/20/2026 18:05:09"}]}})",
                          R"({"cmd":"start","boards":{"Rush":[{"score":5,"date":"yesterday"}]}})"})
    EXPECT_FALSE(s.Reply(std::string(bad))["ok"].get<bool>()) << bad;
  EXPECT_EQ(s.State()["scene"], "menu");
}

TEST_F(SignInTest, ASignedInPlayersNewBestReachesTheBoardDatedWhenItWasMade) {
  // The round is saved under classicProgress, yet Rush takes it up: the total is 500 once the rule
  // popup is answered, so the round beats the best of 100 without a move.
  StartMenu(Json{{"bestScoreR", 100}, {"classicProgress", SavedRound(OneRowBoard(), 500, 1)}},
            Json{{"signedIn", true}, {"Rush", Json::array({Json{{"score", 100}, {"date", "12/20/2026 09:00:00"}}})}});
  s.Tap("SetRushMode");
  s.Tap("Play");
  s.Advance(0.5);
  s.PressButton("Rush Rule", 1);
  s.Advance(0.5);
  ASSERT_EQ(s.State()["totalscore"], 500);
  s.Send(R"({"cmd":"set_clock","now":"12/23/2026 10:03:05"})");  // the countdown has run out
  s.Advance(1);
  ASSERT_TRUE(s.State()["isGameOver"].get<bool>());
  const Json board = Json::array({Json{{"score", 500}, {"date", "12/23/2026 10:03:05"}},
                                  Json{{"score", 100}, {"date", "12/20/2026 09:00:00"}}});
  EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", "Rush"}})["entries"], board);
  // Waits up to 10 s, in steps of a tenth, until the settlement is the one popup up, since its
  // button is pressed next.
  for (int i = 0; i < 100 && s.State()["popups"] != Json::array({"New Settlement"}); ++i) s.Advance(0.1);
  s.PressButton("New Settlement", 1);
  s.Advance(2.5);
  s.Tap("CloseAdvert");
  s.Advance(1.5);
  ASSERT_EQ(s.State()["scene"], "menu");
  // Drops the reports made since the menu, the round's end among them, so that the 3 below belong
  // to the press.
  Reported();
  // Nearly an hour on, so that a score dated by the press would show 11:00 and not 10:03:05.
  s.Send(R"({"cmd":"set_clock","now":"12/23/2026 11:00:00"})");
  s.Tap("ShowLeaderBoard");
  s.Advance(0.3);
  EXPECT_EQ(Reported(), 3) << "the bests went up again as the board opened";
  EXPECT_EQ(BoardLabels()[0], "Rush");
  EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", "Rush"}})["entries"], board)
      << "the same best is not kept twice, and keeps the date of its round";
}

TEST_F(SignInTest, ABestMadeSignedOutInAnEarlierRunReachesTheBoardDatedByItsRound) {
  StartMenu(Json{{"bestScoreR", 100}, {"classicProgress", SavedRound(OneRowBoard(), 500, 1)}});
  s.Tap("SetRushMode");
  s.Tap("Play");
  s.Advance(0.5);
  s.PressButton("Rush Rule", 1);
  s.Advance(0.5);
  s.Send(R"({"cmd":"set_clock","now":"12/23/2026 10:03:05"})");
  s.Advance(1);
  ASSERT_TRUE(s.State()["isGameOver"].get<bool>());
  // The next day, so that the round's date can't be mistaken for the time of either press.
  s.Send(R"({"cmd":"set_clock","now":"12/24/2026 18:00:00"})");
  s.Send(R"({"cmd":"restart_app"})");
  s.Advance(1.5);
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  s.PressButton("Sign In", 2);  // not now
  s.Advance(0.5);
  s.Tap("ShowLeaderBoard");
  s.Advance(0.2);
  s.PressButton("Sign In", 1);
  EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", "Rush"}})["entries"],
            Json::array({Json{{"score", 500}, {"date", "12/23/2026 10:03:05"}}}))
      << "held through the restart and the not-now, dated by the round that made it";
  // The clock was set to 18:00:00 and 1.5 s went by before the first press, which dates it
  // 18:00:01; the second comes at least 0.7 s later, past 18:00:02. The score thus keeps the date
  // of the press that first sent it, through the not-now.
  EXPECT_EQ(s.Send(Json{{"cmd", "leaderboard"}, {"mode", "Classic"}})["entries"],
            Json::array({Json{{"score", 100}, {"date", "12/24/2026 18:00:01"}}}))
      << "a best whose round is not known goes up dated by the press";
}

}  // namespace
}  // namespace qf::test
