/*
 * Holds the board section of the shipped config.json equal to a default-constructed BoardConfig,
 * and checks that FromJson refuses sections with absent, mistyped or out-of-range values.
 */
#include <gtest/gtest.h>

#include "board/BoardConfig.h"
#include "data/ContentPath.h"
#include "data/GameConfig.h"

namespace qf {

TEST(BoardConfigTest, ShippedValuesAreReadAndMatchTheBuiltInOnes) {
  auto config = GameConfig::Load(ContentPath("config.json"));
  ASSERT_TRUE(config.ok()) << config.error();
  auto board = BoardConfig::FromJson(config.value().board);
  ASSERT_TRUE(board.ok()) << board.error();
  // Changing a shipped value therefore means changing the built-in default with it.
  EXPECT_EQ(board.value(), BoardConfig{});
}

TEST(BoardConfigTest, RejectsMissingOrWrongValues) {
  // After the empty object, each text breaks one thing: a move limit given as text, a move limit
  // of 0, a duration of 0 min 0 s, three thresholds instead of four, a negative threshold.
  const char* broken[] = {
      R"({})",
      R"({"moveLimit":"30","durationMin":3,"durationSec":0,"diamondThresholds":[1,2,3,4],"diamondThresholdForRv":[0,0,3,4],"totalPower":80,"addPower":10,"subtractPower":10})",
      R"({"moveLimit":0,"durationMin":3,"durationSec":0,"diamondThresholds":[1,2,3,4],"diamondThresholdForRv":[0,0,3,4],"totalPower":80,"addPower":10,"subtractPower":10})",
      R"({"moveLimit":30,"durationMin":0,"durationSec":0,"diamondThresholds":[1,2,3,4],"diamondThresholdForRv":[0,0,3,4],"totalPower":80,"addPower":10,"subtractPower":10})",
      R"({"moveLimit":30,"durationMin":3,"durationSec":0,"diamondThresholds":[1,2,3],"diamondThresholdForRv":[0,0,3,4],"totalPower":80,"addPower":10,"subtractPower":10})",
      R"({"moveLimit":30,"durationMin":3,"durationSec":0,"diamondThresholds":[1,2,3,-4],"diamondThresholdForRv":[0,0,3,4],"totalPower":80,"addPower":10,"subtractPower":10})",
  };
  for (const char* text : broken) {
    // The texts are all well-formed JSON, so the refusal comes from FromJson and not from the
    // parser.
    auto j = Json::parse(text);
    EXPECT_FALSE(BoardConfig::FromJson(j).ok()) << text;
  }
}

}  // namespace qf
