// quillfall-sim's command line: every flag read as documented, every bad value refused by name.
#include <gtest/gtest.h>

#include "sim/Options.h"

namespace qf::simtest {
namespace {

// Hands argument lists straight to ParseOptions, with no program name in front, and inspects the
// result: one test reads the parsed fields, the other the error text.
TEST(SimOptions, EveryFlagIsRead) {
  // --props takes no value: were the next word read as one, --think would be swallowed and 2.5
  // left stray.
  const auto o = sim::ParseOptions({"--mode", "Rush", "--rounds", "12", "--bot", "lookahead", "--seed", "9", "--jobs", "3",
                                    "--out", "d", "--props", "--think", "2.5", "--revive", "diamonds", "--check", "4"});
  ASSERT_TRUE(o.ok()) << o.error();
  EXPECT_EQ(o.value().modes, std::vector<Mode>{Mode::Rush});
  EXPECT_EQ(o.value().rounds, 12);
  EXPECT_EQ(o.value().bot, balance::BotKind::Lookahead);
  EXPECT_EQ(o.value().seed, 9u);
  EXPECT_EQ(o.value().jobs, 3);
  EXPECT_EQ(o.value().out, "d");
  EXPECT_TRUE(o.value().props);
  EXPECT_DOUBLE_EQ(o.value().think, 2.5);
  EXPECT_EQ(o.value().revive, balance::Revive::Diamonds);
  EXPECT_EQ(o.value().check, 4);
  const auto all = sim::ParseOptions({"--mode", "all"});
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(all.value().modes.size(), 3u);
  EXPECT_DOUBLE_EQ(all.value().think, 1.5) << "the default thinking time";
}

TEST(SimOptions, BadValuesAreRefusedByName) {
  // The flag at fault must come first in each list, since the loop looks for args[0] in the error.
  const std::vector<std::vector<std::string>> bad = {
      {"--mode", "classic"}, {"--rounds", "-1"}, {"--rounds", "1x"}, {"--bot", "smart"}, {"--jobs", "0"},
      {"--think", "-1"},     {"--think", "nan"}, {"--revive", "some"}, {"--check", "0"}, {"--seed"},
      {"--frobnicate", "1"}, {"--out", ""},        {"--frobnicate"}};
  for (const auto& args : bad) {
    const auto o = sim::ParseOptions(args);
    EXPECT_FALSE(o.ok()) << args[0];
    // A failed EXPECT_FALSE does not end the test, so error() is read only when there is one.
    if (!o.ok()) {
      EXPECT_NE(o.error().find(args[0]), std::string::npos) << o.error();
      // Listed both with a value and alone, so the unknown flag must win over a missing value.
      if (args[0] == "--frobnicate") {
        EXPECT_EQ(o.error(), "unknown argument --frobnicate");
      }
    }
  }
}

}  // namespace
}  // namespace qf::simtest
