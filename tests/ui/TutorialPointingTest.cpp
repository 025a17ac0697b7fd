// The tutorial's hand, as a player sees it: at every step its sweep runs along the marked
// block's row, starting from the block and heading for where the block must go, on the
// reference screen and on a shorter and a squarer one. Only that step's block looks marked, and
// nothing covers the tutorial's sentence.
#include <gtest/gtest.h>

#include "board/Marks.h"
#include "board/TutorialClick.h"
#include "support/DriverFixture.h"
#include "support/ShellFixture.h"

namespace qf::test {
namespace {

struct Rect {
  float x, y, w, h;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
};

Rect RectOf(const Json& reply) {
  const Json& r = reply["rect"];
  return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

struct Screen {
  int w, h;
};

class TutorialPointing : public ::testing::TestWithParam<Screen>, public ShellSession {
 protected:
  void SetUp() override {
    StartMenu(Json::object(), Json{{"screen", {GetParam().w, GetParam().h}}});
    Play();
    Settle();
  }
  bool MarkedBlock(int step, int& x, int& y, int& len) {
    for (const auto& row : player().map->children())
      for (const auto& b : row->children())
        if (const Shape* s = b->GetComponent<Shape>(); s && TutorialMark(*b) == step) {
          x = RoundHalfEven(b->position().x);
          y = RoundHalfEven(b->position().y);
          len = s->len;
          return true;
        }
    return false;
  }
  Json Where(Json cmd) {
    cmd["cmd"] = "where";
    const Json r = Send(cmd);
    EXPECT_TRUE(r["ok"].get<bool>()) << r.dump();
    return r;
  }
  bool BoardAtRest() { return !State()["gameisPlaying"].get<bool>() && Send(Json{{"cmd", "settle"}, {"timeout", 0}})["idle"].get<bool>(); }
  void ExpectSentenceClear() {
    const Json sentence = Where(Json{{"name", "text"}});
    if (!sentence["shown"].get<bool>()) return;
    const Rect t = RectOf(sentence);
    for (const char* notice : {"ScoreTips", "Level Up", "NewRecord", "Props Unlock", "Rv Not Finish"}) {
      const Json card = Where(Json{{"popup", notice}});
      if (!card["shown"].get<bool>()) continue;
      const Rect c = RectOf(card);
      const bool apart = c.right() <= t.x || t.right() <= c.x || c.bottom() <= t.y || t.bottom() <= c.y;
      EXPECT_TRUE(apart) << notice << " covers the tutorial's sentence";
      ++noticesSeen;
    }
  }
  int noticesSeen = 0;
  // The fingertip stands at the hand's pivot, a little right of its left edge and near its top.
  std::pair<float, float> Fingertip() {
    const Rect r = RectOf(Where(Json{{"name", "Click"}}));
    return {r.x + r.w * 0.35f, r.y + r.h * 0.15f};
  }
};

// Where each step's block is asked to go: columns the block may reach in the step's direction.
constexpr int kTarget[7] = {0, 1, -1, -1, 6, -1, -1};

TEST_P(TutorialPointing, EveryStepsSweepCrossesItsMarkedBlockFromTheBlockTowardsItsTarget) {
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    int x = 0, y = 0, len = 0;
    ASSERT_TRUE(MarkedBlock(step, x, y, len));
    const Rect block = RectOf(Where(Json{{"block", {x, y}}}));
    ASSERT_TRUE(Where(Json{{"name", "Click"}})["shown"].get<bool>());
    // One whole sweep, tick by tick.
    std::vector<std::pair<float, float>> tips;
    for (int i = 0; i < 40; ++i) {
      tips.push_back(Fingertip());
      Advance(0.05);
    }
    float lo = tips[0].first, hi = tips[0].first, top = tips[0].second, low = tips[0].second;
    for (const auto& [tx, ty] : tips) {
      lo = std::min(lo, tx);
      hi = std::max(hi, tx);
      top = std::min(top, ty);
      low = std::max(low, ty);
    }
    EXPECT_GE(top, block.y) << "the hand stays on the block's row";
    EXPECT_LE(low, block.bottom());
    EXPECT_LT(lo, block.right()) << "the sweep crosses the block";
    EXPECT_GT(hi, block.x);
    // The sweep begins on or by the block and heads the way the block must go.
    const TutorialClick* click = driver().app()->engine().scene()->Find("Click")->GetComponent<TutorialClick>();
    const bool leftward = click->leftmove;
    const float start = leftward ? hi : lo;
    const float cell = block.w / static_cast<float>(len);
    EXPECT_GE(start, block.x - cell) << "starts by the block";
    EXPECT_LE(start, block.right() + cell);
    if (kTarget[step] >= 0) {
      EXPECT_EQ(leftward, kTarget[step] < x) << "towards column " << kTarget[step];
    }
    // Move it as the step asks and let the board come to rest.
    int to = kTarget[step];
    if (to < 0) to = leftward ? x - 1 : x + 1;
    ASSERT_TRUE(Send(Json{{"cmd", "drag"}, {"x", x}, {"y", y}, {"to", to}})["moved"].get<bool>())
        << "the block moves the way the hand shows";
    // Until the board rests again, no notice (the combo word above all) lies on the sentence.
    for (int i = 0; i < 60 && !BoardAtRest(); ++i) {
      ExpectSentenceClear();
      Advance(0.05);
    }
    Settle();
  }
  EXPECT_FALSE(State()["isNeedtutorial"].get<bool>());
  EXPECT_GT(noticesSeen, 0) << "the script's clears raise the combo word at least once";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialPointing,
                         ::testing::Values(Screen{1080, 1920}, Screen{1080, 1800}, Screen{1536, 2048},
                                           Screen{1080, 2400}, Screen{1200, 1600}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace qf::test
