/*
 * Checks the interface in a running game screen. The tests build the whole frame's draw list and
 * look for texts in it, or ask the layout for the rectangles of named objects. A higher index in
 * the list means painted later, and so on top. Measurements are in screen pixels with y downward;
 * the board's and the gauge's edges are converted from world units through the main camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/PowerPool.h"
#include "engine/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "scenes/FrameView.h"
#include "ui/GameScreenFixture.h"

namespace qf::test {
namespace {

struct HudScene : GameScreenFixture {
  DrawList Frame() {
    DrawList list;
    BuildFrameDrawList(engine(), list);
    return list;
  }
  // Matches the whole text exactly and gives the first index, or -1 when it is absent. Rule out -1
  // before casting the result to an unsigned index.
  int IndexOfText(const DrawList& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list.commands()[i].kind == DrawCmd::Kind::Text && list.commands()[i].text == text) return static_cast<int>(i);
    return -1;
  }
  // A missing object is recorded as a failure and gives an empty rectangle, so the calling test
  // goes on instead of dereferencing null.
  ScreenRect RectOf(const std::string& name) {
    GameObject* o = scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? Place(*o, MakeRenderContext(engine())).rect : ScreenRect{};
  }
  float BoardTopPx() { return engine().input().MainCamera()->WorldToScreen({0, 10}).y; }
};

TEST_F(HudScene, ScoreIsDrawnLargeInTheMiddleOfTheTopBand) {
  Begin();
  ui().UpdateScore(4321);
  Frames(1);
  const DrawList list = Frame();
  const int i = IndexOfText(list, "4321");
  ASSERT_GE(i, 0);
  const DrawCmd& score = list.commands()[static_cast<std::size_t>(i)];
  EXPECT_FLOAT_EQ(score.fontPx, 96);
  EXPECT_TRUE(score.bold);
  EXPECT_FLOAT_EQ(score.x + score.w / 2, 540);
  EXPECT_LT(score.y + score.h, BoardTopPx());
  EXPECT_GE(IndexOfText(list, "Best"), 0);
  EXPECT_GE(IndexOfText(list, "Level 1"), 0);
}

TEST_F(HudScene, InterfaceScalesWithTheScreen) {
  // The size is set before the scene begins. At half of 1080 x 1920, the score's 96 px font must
  // become 48 and its centre 540 must become 270.
  device.SetScreenSize(540, 960);
  Begin();
  ui().UpdateScore(77);
  Frames(1);
  const DrawList list = Frame();
  const int i = IndexOfText(list, "77");
  ASSERT_GE(i, 0);
  EXPECT_FLOAT_EQ(list.commands()[static_cast<std::size_t>(i)].fontPx, 48);
  EXPECT_FLOAT_EQ(list.commands()[static_cast<std::size_t>(i)].x + list.commands()[static_cast<std::size_t>(i)].w / 2,
                  270);
}

TEST_F(HudScene, NoticeIsDrawnOverTheHud) {
  Begin();
  ui().UpdateScore(55);
  ui().ShowScoreTips("Combo!", "x2");
  Seconds(0.3);
  const DrawList list = Frame();
  // A missing score, at -1, would satisfy this check too, which is why the next one is needed.
  EXPECT_GT(IndexOfText(list, "Combo!"), IndexOfText(list, "55"));
  EXPECT_GE(IndexOfText(list, "55"), 0);
}

TEST_F(HudScene, OnlyTheModesWidgetIsDrawn) {
  Begin(Mode::Rush);
  Seconds(0.5);
  const DrawList list = Frame();
  EXPECT_GE(IndexOfText(list, "Time"), 0);
  EXPECT_EQ(IndexOfText(list, "Moves"), -1);
  EXPECT_GE(IndexOfText(list, "2 : 59"), 0) << "the countdown's own text";
}

TEST_F(HudScene, TopBandPiecesDoNotOverlapAndStayAboveTheBoard) {
  Begin(Mode::Rush);
  const std::vector<std::string> pieces{"Pause",     "weight",        "Best",     "Timer",
                                        "levelText", "LevelProgress", "Diamonds", "rvIcon"};
  const float boardTop = BoardTopPx();
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    const ScreenRect ra = RectOf(pieces[a]);
    EXPECT_GE(ra.x, 0) << pieces[a];
    EXPECT_LE(ra.x + ra.w, 1080) << pieces[a];
    EXPECT_LT(ra.y + ra.h, boardTop) << pieces[a];
    // Starting at a + 1 compares each of the 28 pairs once. Touching edges count as apart: a piece
    // ending at x = 200 may have a neighbour starting at 200.
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      const ScreenRect rb = RectOf(pieces[b]);
      const bool apart = ra.x + ra.w <= rb.x || rb.x + rb.w <= ra.x || ra.y + ra.h <= rb.y || rb.y + rb.h <= ra.y;
      EXPECT_TRUE(apart) << pieces[a] << " overlaps " << pieces[b];
    }
  }
}

TEST_F(HudScene, PropButtonsSitUnderTheGaugeAndAreFairTargets) {
  Begin();
  const GameObject& gauge = app->game().powerPool->gameObject();
  const BoxCollider2D* hit = gauge.GetComponent<BoxCollider2D>();
  ASSERT_NE(hit, nullptr);
  // The gauge's lower edge is the object's y plus the collider's offset minus half its height,
  // turned into pixels.
  const float gaugeBottom =
      engine().input().MainCamera()->WorldToScreen({0, gauge.position().y + hit->offset.y - hit->size.y / 2}).y;
  for (const char* name : {"OnclickFlash", "OnclickSameColor", "OnclickHammer"}) {
    const ScreenRect r = RectOf(name);
    const ScreenRect badge = Place(*scene().Find(name)->FindChild("Badge"), MakeRenderContext(engine())).rect;
    // Whichever of the button and its badge reaches higher must still clear the gauge.
    EXPECT_GT(std::min(r.y, badge.y), gaugeBottom) << name;
    EXPECT_LE(r.y + r.h, 1920) << name;
    EXPECT_FLOAT_EQ(r.w, 190) << name;
  }
}

TEST_F(HudScene, NoticesLetTheBoardTakeItsPresses) {
  prefs.SetString("classicProgress", TwoRowComboRound(50));
  Begin();
  // This text differs from the expected one, so the warm-up notice cannot satisfy the final check;
  // that takes a combo notice raised after it, by the drag.
  ui().ShowScoreTips("Warm-up", "x9");
  Seconds(0.3);
  Drag(6, 1, 1, 7);  // under the notice
  Seconds(0.8);
  EXPECT_EQ(ui().notices.back(), "ScoreTips:Combo! x2");
}

}  // namespace
}  // namespace qf::test
