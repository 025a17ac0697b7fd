// The saved round's text on its own: the empty record, a board written and read back member
// for member, and the bounds the reader holds a resumable round to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/SaveProcess.h"
#include "engine/Json.h"

namespace qf::boardtest {
namespace {

// Pins the text form of a saved round by comparing exact strings, so member order and spacing
// count as much as values. The first tests go from a filled SaveProcess to text, and most go back
// through FromJsonText; the later ones start from text built by RoundWith and look at what the
// reader keeps. A reader result must be checked with ok() before value() is used, hence the ASSERT
// before the member checks. The tests share no state, and each builds its own record.
TEST(SaveProcessText, TheEmptyRecordIsFourZerosAndANullBoard) {
  EXPECT_EQ(SaveProcess{}.ToJsonText(), R"({"totalscore":0,"baselevelscore":0,"comboCount":0,"level":0,"mapdict":null})");
  auto back = SaveProcess::FromJsonText(SaveProcess{}.ToJsonText());
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value().totalscore, 0);
  // A null mapdict reads back as no board at all, not as a board with zero rows.
  EXPECT_FALSE(back.value().hasMapdict);
}

TEST(SaveProcessText, ABoardIsWrittenTopRowFirstAndReadsBackUnchanged) {
  SaveProcess p;
  p.totalscore = 1234;
  p.baselevelscore = 40;
  p.comboCount = 2;
  p.level = 3;
  p.hasMapdict = true;
  // Insertion order is the written order: "1" is added before "0", so the upper row comes first in
  // the text.
  p.mapdict.GetOrAdd("1") = {{1, 0, 1, 2, "Red", "1_0_1", true}};
  p.mapdict.GetOrAdd("0") = {{0, 0, 0, 4, "Green", "0_0_0", false}, {0, 5, 0, 1, "Flash", "0_5_0", false}};
  const std::string text = p.ToJsonText();
  // power, gameOverCount and paidScore are written even at zero once there is a board, while
  // nexrow is left out because hasNexrow is false.
  EXPECT_EQ(text,
            R"({"totalscore":1234,"baselevelscore":40,"comboCount":2,"level":3,"mapdict":{)"
            R"("1":[{"parenty":1,"blockx":0,"blocky":1,"lenth":2,"color":"Red","blockname":"1_0_1","gitfactive":true}],)"
            R"("0":[{"parenty":0,"blockx":0,"blocky":0,"lenth":4,"color":"Green","blockname":"0_0_0","gitfactive":false},)"
            R"({"parenty":0,"blockx":5,"blocky":0,"lenth":1,"color":"Flash","blockname":"0_5_0","gitfactive":false}]},)"
            R"("power":0,"gameOverCount":0,"paidScore":0})");
  auto back = SaveProcess::FromJsonText(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value().mapdict, p.mapdict);
  EXPECT_EQ(back.value().comboCount, 2);
  EXPECT_EQ(back.value().ToJsonText(), text);
}

// The block starts at column 4 with length 4, so it covers columns 4 to 7 and ends at 4 + 4 = 8,
// the widest reach allowed. The text also stops after mapdict, so the members that follow it are
// optional to the reader.
TEST(SaveProcessText, BlocksReachingColumnSevenExactlyAreOnTheBoard) {
  const std::string text =
      R"({"totalscore":5,"baselevelscore":10,"comboCount":0,"level":1,"mapdict":{"0":[)"
      R"({"parenty":0,"blockx":4,"blocky":0,"lenth":4,"color":"Blue","blockname":"0_4_0","gitfactive":false}]}})";
  auto r = SaveProcess::FromJsonText(text);
  EXPECT_TRUE(r.ok()) << r.error();
}

// The text is the JSON writer's for the same members, whatever the strings hold.
TEST(SaveProcessText, IsWhatTheJsonWriterWritesEvenForOddNames) {
  SaveProcess p;
  // This record is only written, never read back, so its values need not form a resumable round.
  p.totalscore = -7;
  p.baselevelscore = 2147483647;
  p.level = 1;
  p.hasMapdict = true;
  p.mapdict.GetOrAdd("1") = {{1, 0, 1, 2, "Red", "quote\"back\\slash", true}};
  // Covers a control character in a key, a valid two-byte UTF-8 letter and a byte that is never
  // valid UTF-8.
  p.mapdict.GetOrAdd("row \x01") = {{0, 3, 0, 1, "Gr\xC3\xBCn", "bad \xFF byte", false}};
  p.hasNexrow = true;
  p.nexrow = {4, 0, 3};
  p.power = 12;
  p.gameOverCount = 3;
  p.paidScore = -1;
  Json rows = Json::object();
  for (const auto& [key, list] : p.mapdict.entries()) {
    Json arr = Json::array();
    for (const Blockinfo& b : list)
      arr.push_back(Json{{"parenty", b.parenty}, {"blockx", b.blockx}, {"blocky", b.blocky}, {"lenth", b.lenth},
                         {"color", b.color}, {"blockname", b.blockname}, {"gitfactive", b.gitfactive}});
    rows[key] = std::move(arr);
  }
  // Members stand in the order ToJsonText writes them, with nexrow between power and
  // gameOverCount, because the check below compares text and not trees.
  const Json tree{{"totalscore", p.totalscore}, {"baselevelscore", p.baselevelscore}, {"comboCount", p.comboCount},
                  {"level", p.level},           {"mapdict", rows},                     {"power", p.power},
                  {"nexrow", p.nexrow},         {"gameOverCount", p.gameOverCount},    {"paidScore", p.paidScore}};
  EXPECT_EQ(p.ToJsonText(), DumpCompact(tree));
}

// A one-row round; `extras` follow its board.
std::string RoundWith(const std::string& extras) {
  // The closing brace is added straight after extras, so extras must be empty or start with a
  // comma. The score of 500 is the ceiling that the paidScore cases are held to.
  return R"({"totalscore":500,"baselevelscore":20,"comboCount":0,"level":2,"mapdict":{"0":[)"
         R"({"parenty":0,"blockx":0,"blocky":0,"lenth":4,"color":"Green","blockname":"0_0_0","gitfactive":false}]})" +
         extras + "}";
}

TEST(SaveProcessText, TheRestOfTheRoundFollowsTheBoardAndReadsBack) {
  // In nexrow a zero is one empty cell and another number is a block's length: 2 + 1 + 1 + 3 + 1
  // fills the 8 columns.
  auto p = SaveProcess::FromJsonText(RoundWith(R"(,"power":30,"nexrow":[2,0,1,3,0],"gameOverCount":2,"paidScore":400)"));
  ASSERT_TRUE(p.ok()) << p.error();
  EXPECT_EQ(p.value().power, 30);
  ASSERT_TRUE(p.value().hasNexrow);
  EXPECT_EQ(p.value().nexrow, (std::vector<int>{2, 0, 1, 3, 0}));
  EXPECT_EQ(p.value().gameOverCount, 2);
  EXPECT_EQ(p.value().paidScore, 400);
  EXPECT_EQ(p.value().ToJsonText(), RoundWith(R"(,"power":30,"nexrow":[2,0,1,3,0],"gameOverCount":2,"paidScore":400)"));
}

struct Extra {
  // Used as the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* extras;
  // Values expected after loading, which may differ from the text: paidScore 900 is expected back
  // as 500.
  int power, gameOverCount, paidScore;
  bool hasNexrow;
};

class DamagedExtra : public ::testing::TestWithParam<Extra> {};

// One member that does not read is dropped on its own; the round and the others still load.
TEST_P(DamagedExtra, IsDroppedOnItsOwn) {
  const Extra& e = GetParam();
  auto p = SaveProcess::FromJsonText(RoundWith(e.extras));
  ASSERT_TRUE(p.ok()) << p.error();
  EXPECT_EQ(p.value().totalscore, 500);
  EXPECT_EQ(p.value().mapdict.size(), 1u);
  EXPECT_EQ(p.value().power, e.power);
  EXPECT_EQ(p.value().gameOverCount, e.gameOverCount);
  EXPECT_EQ(p.value().paidScore, e.paidScore);
  EXPECT_EQ(p.value().hasNexrow, e.hasNexrow);
}

// The nexrow cases each break one rule: [2,0,1,3,0,1] spans 9 cells, [4,4] fills all 8 with no
// gap, and [5,0,0,0] spans 8 but holds a block longer than 4. [1,0,0,0,0,0,0,1] is kept beside a
// bad gameOverCount. A missing or negative paidScore gives 0, unlike one of the wrong type.
INSTANTIATE_TEST_SUITE_P(
    Members, DamagedExtra,
    ::testing::Values(Extra{"None", "", 0, 0, 0, false},
                      Extra{"NegativeCharge", R"(,"power":-5,"gameOverCount":1)", 0, 1, 0, false},
                      Extra{"TextCharge", R"(,"power":"30","paidScore":100)", 0, 0, 100, false},
                      Extra{"RowOfNineCells", R"(,"nexrow":[2,0,1,3,0,1],"power":10)", 10, 0, 0, false},
                      Extra{"RowWithoutGap", R"(,"nexrow":[4,4])", 0, 0, 0, false},
                      Extra{"RowOfLengthFive", R"(,"nexrow":[5,0,0,0])", 0, 0, 0, false},
                      Extra{"RowNotAList", R"(,"nexrow":3)", 0, 0, 0, false},
                      Extra{"NegativeGameOvers", R"(,"gameOverCount":-1,"nexrow":[1,0,0,0,0,0,0,1])", 0, 0, 0, true},
                      // Paid past the score would pay nothing more; a paid count that does not read
                      // counts as all paid, so no point is ever paid twice.
                      Extra{"PaidPastTheScore", R"(,"paidScore":900)", 0, 0, 500, false},
                      Extra{"PaidNegative", R"(,"paidScore":-3)", 0, 0, 0, false},
                      Extra{"PaidAsText", R"(,"paidScore":"x")", 0, 0, 500, false}),
    [](const ::testing::TestParamInfo<Extra>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::boardtest
