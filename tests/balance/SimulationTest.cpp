// Many rounds: the results depend on the seed and the round's number only, never on the number
// of threads; the revive policies take the offers they say; the output's quantiles and files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "balance/Output.h"
#include "balance/Simulation.h"

namespace qf::balancetest {
namespace {

// Everything but the mode and the thread count is fixed here, so two runs of one mode differ only
// in jobs.
balance::SimSettings Settings(Mode mode, int jobs) {
  balance::SimSettings s;
  s.rules.mode = mode;
  s.rules.rushTicks = 180 * 10'000'000LL;
  s.rounds = 40;
  s.jobs = jobs;
  s.seed = 77;
  s.turnRounds = 5;
  return s;
}

// Joins the round and turn tables into one string, so a single comparison covers both.
std::string Csv(const balance::ModeRun& run) {
  std::ostringstream out;
  balance::WriteRounds(out, run);
  balance::WriteTurns(out, run);
  return out.str();
}

TEST(Simulation, TheOutputIsTheSameOnOneThreadAsOnFour) {
  for (Mode mode : {Mode::Classic, Mode::Rush, Mode::Move}) {
    balance::ModeRun one{Settings(mode, 1), {}};
    balance::ModeRun four{Settings(mode, 4), {}};
    one.result = balance::RunSimulation(one.settings);
    four.result = balance::RunSimulation(four.settings);
    EXPECT_EQ(Csv(one), Csv(four)) << ModeName(mode);
    EXPECT_EQ(one.result.totalMoves, four.result.totalMoves);
    for (const auto& r : one.result.rounds) EXPECT_NE(r.end, core::RoundEnd::Playing) << "every round reaches its end";
  }
  balance::ModeRun other{Settings(Mode::Classic, 1), {}};
  // The seed has to change before RunSimulation, which takes it from these settings.
  other.settings.seed = 78;
  other.result = balance::RunSimulation(other.settings);
  balance::ModeRun base{Settings(Mode::Classic, 1), {}};
  base.result = balance::RunSimulation(base.settings);
  EXPECT_NE(Csv(base), Csv(other)) << "another seed plays other rounds";
}

TEST(Simulation, RevivePoliciesTakeTheOffersTheySay) {
  struct Case {
    balance::Revive policy;
    int gameOverCount;
    int diamonds;
    bool taken;
    int left;
  };
  // In the Diamonds rows the first offer costs 10 (30 leaves 20) and the third 30 (30 leaves 0),
  // while 19 is too little for the second. All takes an offer with no diamonds at all. Both
  // policies refuse the fifth offer, even with 1000 in hand, and a refusal leaves the diamonds
  // untouched.
  const Case cases[] = {
      {balance::Revive::None, 1, 100, false, 100},     {balance::Revive::Diamonds, 1, 30, true, 20},
      {balance::Revive::Diamonds, 2, 19, false, 19},   {balance::Revive::Diamonds, 3, 30, true, 0},
      {balance::Revive::Diamonds, 5, 1000, false, 1000}, {balance::Revive::All, 4, 0, true, 0},
      {balance::Revive::All, 5, 0, false, 0},
  };
  for (const Case& c : cases) {
    balance::SimSettings s;
    s.revive = c.policy;
    // TakeOffer lowers the count it is given, so it works on a copy of the const case.
    int diamonds = c.diamonds;
    EXPECT_EQ(balance::TakeOffer(s, c.gameOverCount, diamonds), c.taken) << balance::ReviveName(c.policy) << " " << c.gameOverCount;
    EXPECT_EQ(diamonds, c.left);
  }
  // The same limit seen through whole rounds: with All, every round uses its four offers before it
  // ends.
  balance::SimSettings all = Settings(Mode::Classic, 2);
  all.revive = balance::Revive::All;
  const auto result = balance::RunSimulation(all);
  for (const auto& r : result.rounds) EXPECT_EQ(r.stats.resurrections, 4) << "four resurrections, then the results";
}

// The rank is q times (n - 1), counted from zero. For four values 0.5 gives rank 1.5, halfway
// between 2 and 3, and 0.25 gives rank 0.75, hence 1.75. An empty list gives 0 instead of reading
// out of range.
TEST(Simulation, QuantilesInterpolateBetweenRanks) {
  const std::vector<double> v{1, 2, 3, 4};
  EXPECT_DOUBLE_EQ(balance::Quantile(v, 0.5), 2.5);
  EXPECT_DOUBLE_EQ(balance::Quantile(v, 0.25), 1.75);
  EXPECT_DOUBLE_EQ(balance::Quantile(v, 1.0), 4);
  EXPECT_DOUBLE_EQ(balance::Quantile({}, 0.5), 0);
}

TEST(Simulation, TheRunFolderHoldsTheThreeFiles) {
  const auto dir = std::filesystem::path(QF_TEST_BINARY_DIR) / "sim-run-folder";
  // Clears what an earlier run left, so the files read below can only come from this one.
  std::filesystem::remove_all(dir);
  balance::ModeRun run{Settings(Mode::Move, 2), {}};
  run.result = balance::RunSimulation(run.settings);
  // Neither dir nor nested exists yet, so the call must create both levels. An empty string means
  // success; a failure returns a non-empty one.
  ASSERT_EQ(balance::WriteRunFolder((dir / "nested").string(), {run}), "");
  std::ifstream rounds(dir / "nested" / "rounds.csv");
  std::string header;
  std::getline(rounds, header);
  // rfind from position 0 is a prefix test, so columns may be added after "end" but not before it
  // or between these.
  EXPECT_EQ(header.rfind("mode,bot,seed,round,moves,score,level,rows_cleared,best_combo,flash_blocks,gift_rows,resurrections,end", 0), 0u);
  // The header is already consumed, so the remaining lines are one for each of the 40 rounds in
  // Settings.
  int lines = 0;
  for (std::string l; std::getline(rounds, l);) ++lines;
  EXPECT_EQ(lines, 40);
  std::ifstream summary(dir / "nested" / "summary.json");
  std::stringstream text;
  text << summary.rdbuf();
  EXPECT_NE(text.str().find("\"Move\": {"), std::string::npos);
  EXPECT_NE(text.str().find("\"turnsPerSecond\""), std::string::npos);
  // A folder that cannot be made is an error, not a silent loss.
  std::ofstream(dir / "file") << "x";
  // The parent is a regular file here, so no folder can be created under it.
  EXPECT_NE(balance::WriteRunFolder((dir / "file" / "sub").string(), {run}), "");
}

}  // namespace
}  // namespace qf::balancetest
