// A new player's first Classic round from the menu: the scripted rows, the six steps with the
// presses they refuse, the hand's hints on tall and short screens, the shade and the words.
#include <gtest/gtest.h>

#include "board/Marks.h"
#include "board/TutorialClick.h"
#include "support/DriverFixture.h"
#include "support/ShellFixture.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"

namespace qf::test {
namespace {

// Plays the tutorial through the driver as a new player would and checks which moves it lets
// through. Begin starts a session with empty saved values, enters a round and waits for rest, so a
// test built on it starts at step 1. From there the pattern is to find the block marked for the
// step, pick a column, drag, and settle before looking at the next step, because the hand goes
// with the move and is back once the board rests.
struct TutorialTest : ::testing::Test, ShellSession {
  void Begin(std::pair<int, int> screen = {1080, 1920}, int language = 10) {
    StartMenu(Json::object(), Json{{"screen", {screen.first, screen.second}}, {"language", language}});
    Play();
    Settle();
  }
  GameObject* Layer() { return driver().app()->engine().scene()->Find("TutorialLayer"); }
  GameObject* Hand() { return Layer()->FindChild("Click"); }
  Vec2 HandAt() { return Hand()->GetComponent<RectTransform>()->anchoredPosition; }
  // The block carrying the mark of `step`: its first cell.
  bool Marked(int step, int& x, int& y) {
    // x and y are left as they were when no block has the mark, so callers assert the result
    // before using them.
    for (const auto& row : player().map->children())
      for (const auto& b : row->children())
        if (b->GetComponent<Shape>() && TutorialMark(*b) == step) {
          x = RoundHalfEven(b->position().x);
          y = RoundHalfEven(b->position().y);
          return true;
        }
    return false;
  }
  bool Drag(int x, int y, int to) {
    return Send(Json{{"cmd", "drag"}, {"x", x}, {"y", y}, {"to", to}})["moved"].get<bool>();
  }
  // A free column for the block at (x, y) next to it, or -1.
  int FreeNeighbour(int x, int y) {
    const Json rows = State()["rows"];
    std::vector<bool> used(8, false);
    int len = 0;
    for (const Json& b : rows[static_cast<std::size_t>(y)]) {
      for (int i = 0; i < b["len"].get<int>(); ++i) used[static_cast<std::size_t>(b["x"].get<int>() + i)] = true;
      // Stays 0 if no block begins at x, and the test below would then look at x itself, so
      // callers pass a block's first column, as Marked gives it.
      if (b["x"] == x) len = b["len"].get<int>();
    }
    // The answer is the block's new first column, not the cell tested. A block at 4 of length 2
    // needs column 6 free to go right, and the result is 5; to go left it needs 3, and the result
    // is 3. Right is tried first.
    if (x + len < 8 && !used[static_cast<std::size_t>(x + len)]) return x + 1;
    if (x > 0 && !used[static_cast<std::size_t>(x - 1)]) return x - 1;
    return -1;
  }
};

TEST_F(TutorialTest, ANewPlayersFirstClassicRoundIsTheScriptedOne) {
  Begin();
  const Json s = State();
  EXPECT_TRUE(s["isNeedtutorial"].get<bool>());
  ASSERT_EQ(s["rows"].size(), 5u);
  // The colour is copied from the reply, so it may be anything; the position, length, gift flag
  // and number of blocks in this row must match.
  EXPECT_EQ(s["rows"][4], Json::array({Json{{"x", 5}, {"len", 1}, {"color", s["rows"][4][0]["color"]}, {"gift", false}}}));
  EXPECT_TRUE(Layer()->activeSelf());
  EXPECT_TRUE(Hand()->activeSelf()) << "the first step's hand shows at once";
  EXPECT_EQ(Layer()->FindChild("text")->GetComponent<Text>()->text, "Slide the marked block where the hand shows");
}

TEST_F(TutorialTest, SixStepsRefuseOtherPressesAndOtherColumns) {
  Begin();
  int x = 0, y = 0;
  ASSERT_TRUE(Marked(1, x, y));
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 3);
  EXPECT_FALSE(Drag(4, 3, 3)) << "step 1 takes column 1 only";
  // The second mark is already on the board during step 1, so what holds the block back is the
  // step and not a lacking mark.
  ASSERT_TRUE(Marked(2, x, y));
  EXPECT_FALSE(Drag(x, y, x - 1)) << "row 4's marked block waits for its step";
  EXPECT_EQ(player().guidsteps, 1);
  EXPECT_TRUE(Drag(4, 3, 1));
  Settle();
  for (int step = 2; step <= 6; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(player().guidsteps, step);
    EXPECT_TRUE(Hand()->activeSelf()) << "the hand of the step shows at rest";
    ASSERT_TRUE(Marked(step, x, y));
    const int to = step == 4 ? 6 : FreeNeighbour(x, y);
    ASSERT_GE(to, 0);
    if (step == 4) {
      // Column 6 may itself be the neighbour, and dragging there would complete the step, so the
      // refusal is tried only with another column.
      const int other = FreeNeighbour(x, y);
      if (other >= 0 && other != 6) {
        EXPECT_FALSE(Drag(x, y, other)) << "step 4 takes column 6 only";
      }
    }
    EXPECT_TRUE(Drag(x, y, to));
    // Must be read before settling, since at rest the next step's hand shows.
    EXPECT_FALSE(Hand()->activeSelf()) << "the hand goes with the move";
    Settle();
  }
  EXPECT_FALSE(State()["isNeedtutorial"].get<bool>());
  EXPECT_FALSE(Layer()->FindChild("text")->activeSelf());
  Advance(1.2);
  EXPECT_EQ(State()["MinRows"], 3);
}

struct HintCase {
  int w, h;
  Vec2 step2;
  float step2End;
};

class TutorialHints : public TutorialTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(TutorialHints, HintsSitByTheScreenShape) {
  const HintCase& c = GetParam();
  Begin({c.w, c.h});
  EXPECT_EQ(HandAt().y, -250);
  EXPECT_TRUE(Drag(4, 3, 1));
  Settle();
  ASSERT_TRUE(Hand()->activeSelf());
  const TutorialClick* click = Hand()->GetComponent<TutorialClick>();
  EXPECT_FLOAT_EQ(click->startxpoint, c.step2.x);
  EXPECT_FLOAT_EQ(click->endxpoint, c.step2End);
  EXPECT_FALSE(click->leftmove);
  EXPECT_FLOAT_EQ(HandAt().y, c.step2.y);
  // It sweeps right from its start and jumps back once past its end.
  float furthest = c.step2.x;
  for (int i = 0; i < 60; ++i) {
    Advance(0.05);
    furthest = std::max(furthest, HandAt().x);
    EXPECT_GE(HandAt().x, c.step2.x);
  }
  EXPECT_GT(furthest, c.step2End);
  // Leaves room for overshoot: with an end of 395 the hand may be seen as far as 409, but it must
  // have passed 395.
  EXPECT_LE(furthest, c.step2End + 7 + 7);
}

// At width 1080, heights 1920 and 2160 share one set of values and 1800 has another, so the change
// of layout lies between 1800 and 1920.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialHints,
                         ::testing::Values(HintCase{1080, 2160, {305, -440}, 395}, HintCase{1080, 1920, {305, -440}, 395},
                                           HintCase{1080, 1800, {270, -320}, 360}));

TEST_F(TutorialTest, TheShadeClosesOnTallScreensAndIsSetAtOnceOnShortOnes) {
  Begin({1080, 1920});
  GameObject* shade = Layer()->FindChild("TutorialShade");
  EXPECT_FLOAT_EQ(shade->localScale().y, 1.f) << "the tween has ended";
  EXPECT_EQ(shade->GetComponent<RectTransform>()->anchoredPosition.y, -460);
  Begin({1080, 1800});
  // Looked up again because the second Begin starts a new session; the pointer from the first must
  // not be used.
  shade = Layer()->FindChild("TutorialShade");
  EXPECT_FLOAT_EQ(shade->localScale().y, 0.84f);
  EXPECT_EQ(shade->GetComponent<RectTransform>()->sizeDelta.y, 760);
}

TEST_F(TutorialTest, TheWordsFollowTheLanguage) {
  Begin({1080, 1920}, 41);
  EXPECT_EQ(Layer()->FindChild("text")->GetComponent<Text>()->text, "把標記的方塊滑到手指的位置");
}

// A new player who started in Rush and reached level 3 there has FengHuoLun unlocked when the
// tutorial comes round in Classic; the tutorial's round keeps every prop locked, so no burnt
// block can leave a step with nothing to move.
TEST_F(TutorialTest, PropsStayLockedThroughTheTutorialRoundOfAPlayerWhoLevelledUpInRush) {
  StartMenu(Json{{"highestLevel", 3}, {"bestScoreR", 640}, {"flash", 3}, {"sameColor", 3}, {"hammer", 3}},
            Json{{"screen", {1080, 1920}}});
  Play();
  Settle();
  ASSERT_TRUE(State()["isNeedtutorial"].get<bool>());
  GameObject* flash = driver().app()->engine().scene()->Find("OnclickFlash");
  ASSERT_NE(flash, nullptr);
  ASSERT_NE(flash->FindChild("Lock"), nullptr);
  EXPECT_TRUE(flash->FindChild("Lock")->activeSelf()) << "the padlock shows for the tutorial's round";
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    // Tried at every step, before the drag, so an armed prop would show up in the very step whose
    // block it could burn.
    Tap("OnclickFlash");
    Advance(0.2);
    EXPECT_FALSE(State()["props"]["flash"].get<bool>()) << "FengHuoLun cannot be armed";
    int x = 0, y = 0;
    ASSERT_TRUE(Marked(step, x, y)) << "the marked block is still there";
    const int to = step == 1 ? 1 : step == 4 ? 6 : FreeNeighbour(x, y);
    ASSERT_GE(to, 0);
    ASSERT_TRUE(Drag(x, y, to)) << "the marked block moves rather than burns";
    Settle();
  }
  EXPECT_FALSE(State()["isNeedtutorial"].get<bool>()) << "the tutorial ends normally";
  EXPECT_EQ(State()["inventory"]["flash"], 3);
  Tap("OnclickFlash");
  Advance(0.2);
  EXPECT_FALSE(State()["props"]["flash"].get<bool>()) << "still locked for the rest of that round";
}

TEST_F(TutorialTest, QuittingDuringTheTutorialShowsItAgainNextRound) {
  Begin();
  EXPECT_TRUE(Drag(4, 3, 1));
  Settle();
  Tap("Pause");
  Advance(0.3);
  LeaveBy("OnclickQuit", 1.0);
  Play();
  Settle();
  EXPECT_TRUE(State()["isNeedtutorial"].get<bool>());
  // Step 1 was done before quitting, so a count of 1 shows that the tutorial starts over rather
  // than going on at step 2.
  EXPECT_EQ(player().guidsteps, 1);
}

}  // namespace
}  // namespace qf::test
