/*
 * Turns finished simulation runs into two CSV tables and a JSON summary. WriteRunFolder opens all
 * three files, has each run append its rows to both tables, then passes the whole list to
 * WriteSummary, which totals the round records per mode. The CSV writers put out no header of
 * their own, so a caller using them directly must write the matching header first. Fractional
 * values pass through one formatter, and the spreads in the summary rest on Quantile over sorted
 * copies, so the records themselves are never reordered.
 */
#include "balance/Output.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "core/RowGen.h"

namespace qf::balance {

namespace {

// The rules' own chance that a block drawn with the streak at 2 or more is a Flash block.
constexpr double kFlashShare = core::kFlashBelow / 100.0;

// JSON has no literal for infinity or NaN, so those become null. Other values keep ten significant
// digits without trailing zeros: 0.1 + 0.2 prints as 0.3.
std::string Num(double v) {
  if (!std::isfinite(v)) return "null";
  std::ostringstream s;
  s << std::setprecision(10) << v;
  return s.str();
}

// `of` picks one number out of a round. With no rounds every figure is 0, so the object keeps the
// same keys.
template <typename F>
std::string Spread(const std::vector<RoundRecord>& rounds, F of) {
  std::vector<double> v;
  v.reserve(rounds.size());
  double sum = 0;
  for (const RoundRecord& r : rounds) {
    v.push_back(of(r));
    sum += v.back();
  }
  // Quantile reads by rank, and front and back are the minimum and maximum only after this sort.
  std::sort(v.begin(), v.end());
  const double mean = v.empty() ? 0 : sum / static_cast<double>(v.size());
  return "{\"q1\":" + Num(Quantile(v, 0.25)) + ",\"median\":" + Num(Quantile(v, 0.5)) + ",\"q3\":" +
         Num(Quantile(v, 0.75)) + ",\"min\":" + Num(v.empty() ? 0 : v.front()) + ",\"max\":" +
         Num(v.empty() ? 0 : v.back()) + ",\"mean\":" + Num(mean) + "}";
}

}  // namespace

// `q` must lie within 0 and 1, as it is not clamped. For {10, 20, 40, 80} and q = 0.25 the
// position is 0.75, so the answer lies three quarters of the way from 10 to 20: 17.5.
double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  // The empty case has to be gone by here, since size() - 1 is unsigned and would wrap.
  const double pos = q * static_cast<double>(sorted.size() - 1);
  const auto lo = static_cast<std::size_t>(std::floor(pos));
  // At q = 1 `lo` is already the last index; the clamp keeps `hi` on it instead of one past the
  // end.
  const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (pos - static_cast<double>(lo));
}

// The column order is repeated by hand in WriteRounds, so a column added or moved here must change
// there too.
void WriteRoundsHeader(std::ostream& out) {
  out << "mode,bot,seed,round,moves,score,level,rows_cleared,best_combo,flash_blocks,gift_rows,resurrections,end,"
         "seconds,flash_chances,gift_expected,rows_made,blocks_made,flash_fired,props_used\n";
}

void WriteRounds(std::ostream& out, const ModeRun& run) {
  const char* mode = ModeName(run.settings.rules.mode);
  const char* bot = BotName(run.settings.bot);
  // A round whose end is still Playing is written as "cut", the word the summary counts it under.
  for (const RoundRecord& r : run.result.rounds) {
    const core::RoundStats& st = r.stats;
    out << mode << ',' << bot << ',' << r.seed << ',' << r.round << ',' << r.moves << ',' << r.score << ',' << r.level
        << ',' << st.rowsCleared << ',' << st.bestCombo << ',' << st.flashBlocks << ',' << st.giftRows << ','
        << st.resurrections << ',' << (r.end == core::RoundEnd::Playing ? "cut" : core::RoundEndName(r.end)) << ','
        << Num(r.seconds) << ',' << st.flashChances << ',' << Num(st.giftExpected) << ',' << st.rowsMade << ','
        << st.blocksMade << ',' << st.flashFired << ',' << st.propsUsed << '\n';
  }
}

// WriteTurns must stream its fields in this same order.
void WriteTurnsHeader(std::ostream& out) { out << "mode,bot,round,move,rows,score,level,combo,cleared,difficulty,low\n"; }

void WriteTurns(std::ostream& out, const ModeRun& run) {
  const char* mode = ModeName(run.settings.rules.mode);
  const char* bot = BotName(run.settings.bot);
  for (const TurnRecord& t : run.result.turns)
    out << mode << ',' << bot << ',' << t.round << ',' << t.move << ',' << t.rows << ',' << t.score << ',' << t.level
        << ',' << t.combo << ',' << t.cleared << ',' << t.difficulty << ',' << t.low << '\n';
}

void WriteSummary(std::ostream& out, const std::vector<ModeRun>& runs) {
  out << "{\n";
  if (!runs.empty()) {
    // The first run's settings speak for the whole list, so the runs are expected to differ in
    // their rules only.
    const SimSettings& s = runs.front().settings;
    out << "  \"bot\": \"" << BotName(s.bot) << "\",\n  \"seed\": " << s.seed << ",\n  \"jobs\": " << s.jobs
        << ",\n  \"props\": " << (s.props ? "true" : "false") << ",\n  \"think\": " << Num(s.thinkSeconds)
        << ",\n  \"revive\": \"" << ReviveName(s.revive) << "\",\n";
  }
  out << "  \"modes\": {";
  bool first = true;
  for (const ModeRun& run : runs) {
    const auto& rounds = run.result.rounds;
    long long flash = 0, chances = 0, blocks = 0, giftRows = 0, rowsMade = 0;
    double giftExpected = 0, resurrections = 0;
    int stack = 0, moves = 0, time = 0, cut = 0;
    for (const RoundRecord& r : rounds) {
      flash += r.stats.flashBlocks;
      chances += r.stats.flashChances;
      blocks += r.stats.blocksMade;
      giftRows += r.stats.giftRows;
      giftExpected += r.stats.giftExpected;
      rowsMade += r.stats.rowsMade;
      resurrections += r.stats.resurrections;
      switch (r.end) {
        case core::RoundEnd::Stack: ++stack; break;
        case core::RoundEnd::Moves: ++moves; break;
        case core::RoundEnd::Time: ++time; break;
        case core::RoundEnd::Playing: ++cut; break;
      }
    }
    // At least 1, so a mode without rounds reports 0 resurrections per round instead of dividing
    // by zero.
    const double n = std::max<double>(1, static_cast<double>(rounds.size()));
    const double secs = run.result.wallSeconds;
    const double tps = secs > 0 ? static_cast<double>(run.result.totalMoves) / secs : 0;
    // Flash blocks are measured twice: 30 among 200 chances and 1000 blocks give a share of 0.15,
    // to hold against the fixed expectedShare, and a shareOfAllBlocks of 0.03. The gift
    // expectation is instead summed from the rounds and divided by the rows made.
    out << (first ? "\n" : ",\n") << "    \"" << ModeName(run.settings.rules.mode) << "\": {\n"
        << "      \"rounds\": " << rounds.size() << ",\n"
        << "      \"moves\": " << Spread(rounds, [](const RoundRecord& r) { return r.moves; }) << ",\n"
        << "      \"score\": " << Spread(rounds, [](const RoundRecord& r) { return r.score; }) << ",\n"
        << "      \"level\": " << Spread(rounds, [](const RoundRecord& r) { return r.level; }) << ",\n"
        << "      \"rowsCleared\": " << Spread(rounds, [](const RoundRecord& r) { return r.stats.rowsCleared; }) << ",\n"
        << "      \"bestCombo\": " << Spread(rounds, [](const RoundRecord& r) { return r.stats.bestCombo; }) << ",\n"
        << "      \"ends\": {\"stack\": " << stack << ", \"moves\": " << moves << ", \"time\": " << time
        << ", \"cut\": " << cut << "},\n"
        << "      \"resurrectionsPerRound\": " << Num(resurrections / n) << ",\n"
        << "      \"flash\": {\"blocks\": " << flash << ", \"chances\": " << chances << ", \"share\": "
        << Num(chances ? static_cast<double>(flash) / static_cast<double>(chances) : 0) << ", \"expectedShare\": "
        << Num(kFlashShare) << ", \"shareOfAllBlocks\": "
        << Num(blocks ? static_cast<double>(flash) / static_cast<double>(blocks) : 0) << "},\n"
        << "      \"gift\": {\"rows\": " << giftRows << ", \"expectedRows\": " << Num(giftExpected)
        << ", \"share\": " << Num(rowsMade ? static_cast<double>(giftRows) / static_cast<double>(rowsMade) : 0)
        << ", \"expectedShare\": " << Num(rowsMade ? giftExpected / static_cast<double>(rowsMade) : 0)
        << ", \"rowsMade\": " << rowsMade << "},\n"
        << "      \"turns\": " << run.result.totalMoves << ",\n"
        << "      \"seconds\": " << Num(secs) << ",\n"
        << "      \"turnsPerSecond\": " << Num(tps) << ",\n"
        << "      \"turnsPerSecondPerJob\": " << Num(tps / std::max(1, run.settings.jobs)) << "\n"
        << "    }";
    first = false;
  }
  out << "\n  }\n}\n";
}

std::string WriteRunFolder(const std::string& dir, const std::vector<ModeRun>& runs) {
  std::error_code ec;
  // A folder that already exists is no error here, and files of the same names in it are
  // overwritten.
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot create " + dir + ": " + ec.message();
  const auto path = [&](const char* name) { return (std::filesystem::path(dir) / name).string(); };
  std::ofstream rounds(path("rounds.csv")), turns(path("turns.csv")), summary(path("summary.json"));
  if (!rounds || !turns || !summary) return "cannot write into " + dir;
  WriteRoundsHeader(rounds);
  WriteTurnsHeader(turns);
  for (const ModeRun& run : runs) {
    WriteRounds(rounds, run);
    WriteTurns(turns, run);
  }
  WriteSummary(summary, runs);
  // Closing flushes what is still buffered, so a failure such as a full disk shows in the stream
  // state only afterwards; the check below must follow all three closes.
  rounds.close();
  turns.close();
  summary.close();
  if (!rounds || !turns || !summary) return "writing into " + dir + " failed";
  return {};
}

}  // namespace qf::balance
