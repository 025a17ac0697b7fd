// Sign-in, the leaderboards, the analytics start and the outgoing links, over the real registry
// and the local game service of the recording platform, on simulated time.
#include <gtest/gtest.h>

#include "data/MasterManager.h"
#include "data/ServicesFixture.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "services/AuthManager.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/LeaderBoard.h"

namespace qf::test {
namespace {

// Puts an AuthManager in a menu scene over a real registry and a local game service. The hooks set
// here stand in for the player: askPlayer counts the questions and replies at once with `answer`,
// and showBoard notes the ids of the boards opened.
struct ServicesTest : ServicesFixture {
  ManualClock clock{CivilToTicks({2026, 12, 23, 10, 0, 0}), 60};
  Engine engine{clock, log};
  std::unique_ptr<MasterManager> registry;
  AuthManager* auth = nullptr;
  int asked = 0;
  bool answer = true;
  std::vector<std::string> shown;

  void SetUp() override {
    ServicesFixture::SetUp();
    registry = std::make_unique<MasterManager>(prefs, log, platform, config);
    registry->inventory->LoadData();
    // Scores are dated by the simulated wall clock, so ShiftWall moves the date of the next one.
    games.now = [this] { return clock.LocalNowTicks(); };
    games.askPlayer = [this](std::function<void(bool)> reply) {
      ++asked;
      reply(answer);
    };
    games.showBoard = [this](const std::string& id) { shown.push_back(id); };
    Scene& scene = engine.LoadScene("menu");
    GameObject* obj = scene.CreateObject("AuthManager");
    // The object stays inactive while its service is assigned, so the component already holds it
    // when the object becomes active.
    obj->SetActive(false);
    auth = &obj->AddComponent<AuthManager>();
    auth->games = &games;
    obj->SetActive(true);
  }
  void TearDown() override {
    // Order matters: the menu scene is replaced while the registry still exists, and the registry
    // goes before the fixture that owns what it was built on.
    engine.LoadScene("gone");
    registry.reset();
    ServicesFixture::TearDown();
  }
  void Seconds(double s) {
    // Time is run as 60 frames a second. The added 0.5 rounds to the nearest frame, so 0.05 s is 3
    // frames even if the product falls just short of 3.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.RunFrame();
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& e : attribution.events()) names.push_back(e.name);
    return names;
  }
  int InfoLines(const std::string& text) const {
    int n = 0;
    for (const LogLine& l : log.Lines()) n += l.text == text;
    return n;
  }
};

TEST_F(ServicesTest, BoardIdsByModeAndNothingOutsideTheThree) {
  EXPECT_EQ(LeaderBoard::GetLeaderBoardId(Mode::Classic), config.leaderboard.classic);
  EXPECT_EQ(LeaderBoard::GetLeaderBoardId(Mode::Rush), config.leaderboard.rush);
  EXPECT_EQ(LeaderBoard::GetLeaderBoardId(Mode::Move), config.leaderboard.move);
  // The values just past either end of the three modes get an empty id, not a neighbour's board.
  EXPECT_EQ(LeaderBoard::GetLeaderBoardId(static_cast<Mode>(3)), "");
  EXPECT_EQ(LeaderBoard::GetLeaderBoardId(static_cast<Mode>(-1)), "");
  // Without an argument the mode is taken from the registry's settings.
  registry->settings->mode = Mode::Rush;
  EXPECT_EQ(LeaderBoard::GetLeaderBoardId(), config.leaderboard.rush);
}

TEST_F(ServicesTest, APlayerNotSignedInSubmitsFirstIsAskedATenthLaterAndSeesNoBoard) {
  registry->inventory->bestScore = 500;
  auth->OpenLeaderboard();
  // Three lines appear although two of the bests are 0: the log counts what was sent, not what the
  // boards keep.
  EXPECT_EQ(InfoLines("Score Reported........!"), 3) << "the three best scores go up at once";
  EXPECT_EQ(asked, 0);
  Seconds(0.05);
  EXPECT_EQ(asked, 0);
  // Three frames had passed and six more make nine, 0.15 s in all, so the question falls between
  // the two checks.
  Seconds(0.1);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(shown.empty()) << "the board opens only at the next press";
  EXPECT_EQ(Events(), (std::vector<std::string>{"Login_Suc"}));
  const auto classic = leaderboards.Best(config.leaderboard.classic, 10);
  ASSERT_EQ(classic.size(), 1u) << "the best sent just before the question lands with the yes";
  EXPECT_EQ(classic[0].score, 500);
  EXPECT_TRUE(leaderboards.Best(config.leaderboard.rush, 10).empty()) << "a best of 0 is no score";
}

TEST_F(ServicesTest, ARefusedSignInIsLoggedAndAskedAgainNextTime) {
  answer = false;
  registry->inventory->bestScore = 500;
  auth->OpenLeaderboard();
  Seconds(0.2);
  // A refusal is not remembered: the second press goes through the same wait and asks again.
  auth->OpenLeaderboard();
  Seconds(0.2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Login_Fail", "Login_Fail"}));
  EXPECT_FALSE(games.IsSignedIn());
  EXPECT_TRUE(leaderboards.Best(config.leaderboard.classic, 10).empty()) << "refused: nothing kept";
}

TEST_F(ServicesTest, ASignedInRushPlayerSeesTheRushBoardWithItsScoresBestFirst) {
  // Signed in from the start, so the press goes straight to the board, with no question and no
  // wait.
  leaderboards.SetSignedIn(true);
  registry->settings->mode = Mode::Rush;
  registry->inventory->UpdateBestScore(300);
  clock.ShiftWall(kTicksPerDay);
  registry->inventory->UpdateBestScore(900);
  // 120 is below the best of 900 but still goes on the board, which keeps the scores sent and not
  // just new bests.
  registry->inventory->UpdateBestScore(120);
  auth->OpenLeaderboard();
  EXPECT_EQ(shown, (std::vector<std::string>{config.leaderboard.rush}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"Enter_Leaderboard"}));
  const auto board = leaderboards.Best(config.leaderboard.rush, 10);
  ASSERT_EQ(board.size(), 3u);
  EXPECT_EQ(board[0].score, 900);
  // The 900 was sent after the clock moved on a day, hence the 24th and not the 23rd.
  EXPECT_EQ(board[0].date, CivilToTicks({2026, 12, 24, 10, 0, 0}));
  EXPECT_EQ(board[2].score, 120);
  EXPECT_TRUE(leaderboards.Best(config.leaderboard.classic, 10).empty());
}

TEST_F(ServicesTest, AnalyticsStartsOnlyWhenItsDependenciesAreThere) {
  for (int status : {0, 2}) {
    SCOPED_TRACE(status);
    analytics.status = status;
    // The same recorder serves both passes, so its count starts again from zero.
    analytics.starts = 0;
    GameObject* obj = engine.scene()->CreateObject("Analytics");
    obj->SetActive(false);
    obj->AddComponent<FirebaseAnalyticsManager>().analytics = &analytics;
    obj->SetActive(true);
    EXPECT_EQ(analytics.starts, status == 0 ? 1 : 0);
  }
  // Counted over both passes: status 2 logs the line once, with its number, and status 0 adds
  // none.
  EXPECT_EQ(InfoLines("Could not resolve all analytics dependencies: 2"), 1);
}

}  // namespace
}  // namespace qf::test
