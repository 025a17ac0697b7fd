/*
 * Turns cleared rows and blasted cells into points, and a total score into a level and a progress
 * fraction. Nothing is stored here: the caller passes in the total and the level and keeps what
 * comes back. Point arithmetic runs through U and is cut to 32 bits at the end.
 */
#include "core/Scoring.h"

namespace qf::core {

namespace {
constexpr int kRushStretchSeconds = 15;
constexpr int kMoveStretchMoves = 5;

// Products in unsigned 64-bit arithmetic: they wrap instead of overflowing, and their low 32
// bits are those of the exact product.
std::uint64_t U(std::int64_t v) { return static_cast<std::uint64_t>(v); }
}  // namespace

int Wrap32(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); }

int AddPoints(int totalscore, std::int64_t points) {
  // One point added to 2147483647 gives -2147483648.
  return static_cast<int>(static_cast<std::uint32_t>(U(totalscore) + U(points)));
}

RowFill RowFillOf(int cellSum, int lineblockwidth) {
  // Full is tested first, so a sum of 0 against a width of 0 is Full, not Empty.
  if (cellSum == lineblockwidth) return RowFill::Full;
  if (cellSum == 0) return RowFill::Empty;
  return RowFill::Partial;
}

RowFill RowFillOf(const std::vector<BlockSpan>& blocks, int lineblockwidth) {
  int sum = 0;
  for (const BlockSpan& b : blocks) sum += b.len;
  return RowFillOf(sum, lineblockwidth);
}

bool IsClosingStretch(Mode mode, std::optional<int> timeLeft, std::optional<int> leftMoves) {
  return (mode == Mode::Rush && timeLeft && *timeLeft <= kRushStretchSeconds) ||
         (mode == Mode::Move && leftMoves && *leftMoves <= kMoveStretchMoves);
}

ClearScore ClearPoints(int basescore, int rows, int cancelLine, int level, bool closingStretch) {
  // For example 10 x 2 x 2 x 3 is 120 points with weight 3, or 240 with weight 6 in the closing
  // stretch.
  std::uint64_t points = U(basescore) * U(rows) * U(cancelLine) * U(level);
  std::uint64_t weight = U(level);
  if (closingStretch) {
    points *= 2;
    weight *= 2;
  }
  return {Wrap32(static_cast<std::int64_t>(points)), Wrap32(static_cast<std::int64_t>(weight))};
}

std::int64_t BlastPoints(int cells, int level) { return static_cast<std::int64_t>(U(cells) * U(level)); }

LevelStep UpdateScoreAndLevel(int totalscore, int level) {
  if (totalscore >= LevelCalc::GetNextLevelThreshold(level)) return {level + 1, true};
  return {level, false};
}

float LevelProgress(int totalscore, int level) {
  const double from = LevelCalc::GetLevelThreshold(level);
  const double to = LevelCalc::GetNextLevelThreshold(level);
  // Not clamped: a total outside the level's thresholds gives less than 0 or more than 1.
  return static_cast<float>((totalscore - from) / (to - from));
}

}  // namespace qf::core
