// Quitting a Classic round writes its board as one compact JSON text; starting again reads the
// same board back, rows in the same child order.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// One row holding one green 2-block at column 3, in the documented form.
constexpr const char* kOneBlock =
    R"({"totalscore":40,"baselevelscore":10,"comboCount":0,"level":1,"mapdict":{"0":[{"parenty":0,"blockx":3,"blocky":0,"lenth":2,"color":"Green","blockname":"0_3_0","gitfactive":false}]}})";

std::string Quit(DriverSession& s) {
  s.player().saveProcessData();
  const Json prefs = s.Prefs();
  EXPECT_TRUE(prefs.contains("classicProgress"));
  return prefs.value("classicProgress", std::string());
}

// Rows in child order as (y, blocks in child order).
using Hierarchy = std::vector<std::pair<int, std::vector<std::tuple<int, int, int, bool>>>>;
Hierarchy ChildOrder(DriverSession& s) {
  Hierarchy out;
  for (const auto& row : s.player().map->children()) {
    std::vector<std::tuple<int, int, int, bool>> blocks;
    for (const auto& b : row->children()) {
      const Shape* shape = b->GetComponent<Shape>();
      if (!shape) continue;
      const GameObject* gift = b->FindChild("gift");
      blocks.emplace_back(RoundHalfEven(b->position().x), shape->len, static_cast<int>(shape->color),
                          gift && gift->activeSelf());
    }
    out.emplace_back(RoundHalfEven(row->position().y), std::move(blocks));
  }
  return out;
}

TEST(SavedRoundText, TheDocumentedOneBlockBoardSavesBackByteForByte) {
  DriverSession s;
  s.Start(Json{{"classicProgress", kOneBlock}});
  EXPECT_EQ(s.State()["rows"], Json::parse(R"([[{"x":3,"len":2,"color":"Green","gift":false}]])"));
  // The documented members come back byte for byte; the rest of the round follows them.
  const std::string text = Quit(s);
  const std::string documented(kOneBlock);
  EXPECT_EQ(text.substr(0, documented.size() - 1), documented.substr(0, documented.size() - 1));
  EXPECT_EQ(text, s.ExpectedSave());
}

TEST(SavedRoundText, AQuitRoundIsStoredTopRowFirstAndReadsBackInTheSameChildOrder) {
  DriverSession s;
  s.Start();
  EXPECT_TRUE(s.Settle()) << "the board never came to rest";
  s.player().totalscore = 1234;  // a round worth resuming
  const std::string text = Quit(s);
  EXPECT_EQ(text, s.ExpectedSave());
  EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
  const Hierarchy before = ChildOrder(s);
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before.front().first, 2) << "child 0 is the top row";

  const Json stateBefore = s.State();
  s.Send(R"({"cmd":"restart_app"})");
  EXPECT_EQ(ChildOrder(s), before);
  const Json stateAfter = s.State();
  EXPECT_EQ(stateAfter["rows"], stateBefore["rows"]);
  EXPECT_EQ(stateAfter["totalscore"], 1234);
  EXPECT_EQ(Quit(s), text) << "a resumed round quits to the same text";
}

TEST(SavedRoundText, AfterATurnTheTextNamesEveryBlockByTheCellItSettledIn) {
  // Row 1's 1-block moves to column 7 and falls into row 0, completing it; the rest drops.
  DriverSession s;
  s.Start(Json{{"classicProgress",
                SavedRoundText(40, 60, 0, 1,
                               {{"2", {{0, 1, "Red"}}},
                                {"1", {{0, 2, "Blue"}, {6, 1, "Pink", true}}},
                                {"0", {{0, 4, "Green"}, {4, 3, "Yellow"}}}})}});
  s.player().nexrow = {4, 3, 0};
  s.Move(6, 1, 7);
  EXPECT_TRUE(s.Settle()) << "the board never came to rest";
  const std::string text = Quit(s);
  EXPECT_EQ(text, s.ExpectedSave());
  auto parsed = ParseJson(text);
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.value()["totalscore"], 48);
  EXPECT_EQ(parsed.value()["baselevelscore"], 63);
  std::vector<std::string> keys;
  for (auto it = parsed.value()["mapdict"].begin(); it != parsed.value()["mapdict"].end(); ++it)
    keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"2", "1", "0"}));
}

}  // namespace
}  // namespace qf::test
