// The driver's layout query: blocks by their cells, popups by their cards, texts by their
// glyphs, and an error for anything that names nothing.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Takes the query by value, so adding "cmd" leaves the caller's object as it was and the failure
// messages in the last test print the bare query. Uses Reply and returns whatever comes back,
// refusals included.
Json Where(DriverSession& s, Json cmd) {
  cmd["cmd"] = "where";
  return s.Reply(cmd);
}

TEST(DriverWhere, ABlockIsItsCellsOnTheScreen) {
  DriverSession s;
  s.Start("Classic", OneRowBoard(), 10, 1);
  // A block is named by a cell as column, row: {4, 0} is column 4 of the bottom row, and the block
  // there spans columns 4 to 6.
  const Json r = Where(s, Json{{"block", {4, 0}}});
  ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
  EXPECT_TRUE(r["shown"].get<bool>());
  const Camera* cam = s.engine().input().MainCamera();
  // World y grows upward and screen y downward, so the rect's top comes from the upper right
  // corner, and its height is lowLeft.y minus upRight.y, not the reverse.
  const Vec2 lowLeft = cam->WorldToScreen({4, 0});
  const Vec2 upRight = cam->WorldToScreen({7, 1});
  EXPECT_NEAR(r["rect"][0].get<float>(), lowLeft.x, 0.01);
  EXPECT_NEAR(r["rect"][1].get<float>(), upRight.y, 0.01);
  EXPECT_NEAR(r["rect"][2].get<float>(), upRight.x - lowLeft.x, 0.01) << "three cells wide";
  EXPECT_NEAR(r["rect"][3].get<float>(), lowLeft.y - upRight.y, 0.01);
}

TEST(DriverWhere, APopupIsItsCardAndShowsOnlyWhileUp) {
  DriverSession s;
  s.Start();
  // A popup that is down still answers with ok true; only "shown" tells it apart from one that is
  // up.
  Json card = Where(s, Json{{"popup", "Pause Panel"}});
  ASSERT_TRUE(card["ok"].get<bool>()) << card.dump();
  EXPECT_FALSE(card["shown"].get<bool>());
  s.Tap("Pause");
  s.Advance(0.5);
  card = Where(s, Json{{"popup", "Pause Panel"}});
  EXPECT_TRUE(card["shown"].get<bool>());
  EXPECT_NEAR(card["rect"][2].get<float>(), 880, 1) << "the card at full size, centred";
  // Left edge plus half the width gives the centre: a card 880 wide centred on 540 starts at about
  // x = 100.
  EXPECT_NEAR(card["rect"][0].get<float>() + card["rect"][2].get<float>() / 2, 540, 1);
}

TEST(DriverWhere, ATextIsWhereItsGlyphsAreInsideItsBox) {
  DriverSession s;
  s.Start(Json{{"bestScore", 100}});
  s.Advance(0.5);
  const Json score = Where(s, Json{{"name", "Score"}});
  ASSERT_TRUE(score["ok"].get<bool>()) << score.dump();
  EXPECT_TRUE(score["shown"].get<bool>());
  // "0" at the score's size: one narrow glyph, the size high.
  EXPECT_GT(score["rect"][2].get<float>(), 20);
  // The width is only bounded, as it depends on the glyph drawn; an upper limit of 96 still fails
  // if the reply gave a box wider than that.
  EXPECT_LT(score["rect"][2].get<float>(), 96);
  EXPECT_NEAR(score["rect"][3].get<float>(), 96, 0.5);
  EXPECT_NEAR(score["rect"][0].get<float>() + score["rect"][2].get<float>() / 2, 540, 1) << "centred";
}

TEST(DriverWhere, NamingNothingIsAnError) {
  DriverSession s;
  s.Start();
  // Each query fails in its own way: unknown names, an index or label out of range (label 0
  // included), a cell with no block, a block given as text, and no subject at all.
  for (const Json& bad : {Json{{"name", "NoSuchThing"}}, Json{{"name", "Pause"}, {"index", 5}},
                          Json{{"block", {7, 9}}}, Json{{"block", "4,0"}}, Json{{"popup", "No Such Popup"}},
                          Json{{"popup", "Settlement"}, {"label", 99}}, Json{{"popup", "Settlement"}, {"label", 0}},
                          Json::object()}) {
    const Json r = Where(s, bad);
    EXPECT_FALSE(r["ok"].get<bool>()) << bad.dump();
    EXPECT_TRUE(r.contains("error")) << bad.dump();
  }
  // A fresh session that was never sent "start" must refuse the query too.
  EXPECT_FALSE(DriverSession().Reply(Json{{"cmd", "where"}, {"name", "Play"}})["ok"].get<bool>()) << "no app yet";
}

}  // namespace
}  // namespace qf::test
