// The saved round's text on its own: the empty record, a board written and read back member
// for member, and the bounds the reader holds a resumable round to.
#include <gtest/gtest.h>

#include <string>

#include "board/SaveProcess.h"

namespace qf::boardtest {
namespace {

TEST(SaveProcessText, TheEmptyRecordIsFourZerosAndANullBoard) {
  EXPECT_EQ(SaveProcess{}.ToJsonText(), R"({"totalscore":0,"baselevelscore":0,"comboCount":0,"level":0,"mapdict":null})");
  auto back = SaveProcess::FromJsonText(SaveProcess{}.ToJsonText());
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value().totalscore, 0);
  EXPECT_FALSE(back.value().hasMapdict);
}

TEST(SaveProcessText, ABoardIsWrittenTopRowFirstAndReadsBackUnchanged) {
  SaveProcess p;
  p.totalscore = 1234;
  p.baselevelscore = 40;
  p.comboCount = 2;
  p.level = 3;
  p.hasMapdict = true;
  p.mapdict.GetOrAdd("1") = {{1, 0, 1, 2, "Red", "1_0_1", true}};
  p.mapdict.GetOrAdd("0") = {{0, 0, 0, 4, "Green", "0_0_0", false}, {0, 5, 0, 1, "Flash", "0_5_0", false}};
  const std::string text = p.ToJsonText();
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

TEST(SaveProcessText, BlocksReachingColumnSevenExactlyAreOnTheBoard) {
  const std::string text =
      R"({"totalscore":5,"baselevelscore":10,"comboCount":0,"level":1,"mapdict":{"0":[)"
      R"({"parenty":0,"blockx":4,"blocky":0,"lenth":4,"color":"Blue","blockname":"0_4_0","gitfactive":false}]}})";
  auto r = SaveProcess::FromJsonText(text);
  EXPECT_TRUE(r.ok()) << r.error();
}

}  // namespace
}  // namespace qf::boardtest
