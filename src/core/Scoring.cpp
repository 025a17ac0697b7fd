/*
 * Computes what a clear or a blast is worth, and how a total score maps to levels. The functions
 * keep no state: the caller adds the points with AddPoints, then passes the new total on for the
 * level check. Products are formed in 64 bits and cut to 32 only at the end.
 */
#include "core/Scoring.h"

#include <limits>

#include "core/Saturate.h"

namespace qf::core {

namespace {
constexpr int kRushStretchSeconds = 15;
constexpr int kMoveStretchMoves = 5;

// A product held at the edge of the 64-bit range, so a chain of them saturates as a whole.
std::int64_t Times(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // A product that overflows has no zero factor, so the two signs alone decide which edge it is
  // held at.
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}
}  // namespace

int AddPoints(int totalscore, std::int64_t points) { return SaturatingAdd(totalscore, points); }

RowFill RowFillOf(int cellSum, int lineblockwidth) {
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
  const std::int64_t stretch = closingStretch ? 2 : 1;
  // With basescore 8, 2 rows, cancelLine 3 and level 4 this gives 192, or 384 with weight 8 in the
  // closing stretch.
  const std::int64_t points = Times(Times(Times(Times(basescore, rows), cancelLine), level), stretch);
  return {Clamp32(points), Clamp32(Times(level, stretch))};
}

std::int64_t BlastPoints(int cells, int level) { return Times(cells, level); }

LevelStep UpdateScoreAndLevel(int totalscore, int level) {
  if (totalscore >= LevelCalc::GetNextLevelThreshold(level)) return {level + 1, true};
  return {level, false};
}

float LevelProgress(int totalscore, int level) {
  const double from = LevelCalc::GetLevelThreshold(level);
  const double to = LevelCalc::GetNextLevelThreshold(level);
  // Not clamped: a score that has passed the next threshold gives more than 1.
  return static_cast<float>((totalscore - from) / (to - from));
}

}  // namespace qf::core
