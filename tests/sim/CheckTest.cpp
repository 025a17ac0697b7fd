// The check of the core against the game: equal rounds pass, and a core that plays by other
// rules than the game's is caught at the first move it differs, with both boards shown.
#include <gtest/gtest.h>

#include <sstream>

#include "sim/Check.h"

namespace qf::simtest {
namespace {

struct CheckCase {
  const char* name;
  Mode mode;
  std::function<void(core::RoundRules&)> alter;
};

TEST(CoreAgainstGame, ACoreThatScoresOrCountsOtherwiseIsCaught) {
  const auto authored = sim::LoadAuthored();
  ASSERT_TRUE(authored.ok()) << authored.error();
  sim::Options o;
  o.bot = balance::BotKind::Greedy;
  const CheckCase cases[] = {
      {"eight points a row, as the game", Mode::Move, {}},
      {"nine points a row", Mode::Move, [](core::RoundRules& r) { r.basescore = 9; }},
      {"a move limit of 29", Mode::Move, [](core::RoundRules& r) { r.moveLimit -= 1; }},
      {"a countdown two minutes short", Mode::Rush, [](core::RoundRules& r) { r.rushTicks -= 120 * 10'000'000LL; }},
  };
  for (const CheckCase& c : cases) {
    std::ostringstream err;
    const sim::CheckResult r = sim::CheckMode(c.mode, 3, o, authored.value(), err, c.alter);
    EXPECT_EQ(r.rounds, 3) << c.name;
    if (!c.alter) {
      EXPECT_EQ(r.failures, 0) << c.name << "\n" << err.str();
      EXPECT_GT(r.moves, 30) << "the rounds were played";
      continue;
    }
    EXPECT_GT(r.failures, 0) << c.name;
    EXPECT_NE(err.str().find(std::string(ModeName(c.mode)) + " round 0"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("  core: score "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("  game: score "), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace qf::simtest
