// The board's rules alone, with no engine: the gravity solve on the fullest board the game can
// hold, the same from the mapdict's records and back, and the rule work of one whole turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Gravity.h"
#include "core/RowGen.h"
#include "core/Scoring.h"
#include "core/Turn.h"

namespace {

const char* const kColors[] = {"Green", "Yellow", "Blue", "Pink", "Red"};

// Ten rows (the most before the round ends), each of seven 1-blocks over columns 0 ... 6: 70
// records, the most a rebuild can make. Nothing can fall, so every solve does the same work.
qf::MapDict FullBoard() {
  qf::MapDict dict;
  for (int y = 9; y >= 0; --y) {
    qf::MapDict::Row& row = dict.GetOrAdd(std::to_string(y));
    for (int x = 0; x < 7; ++x) {
      const std::string name = std::to_string(y) + "_" + std::to_string(x) + "_" + std::to_string(y);
      row.push_back(qf::Blockinfo{y, x, y, 1, kColors[(x + y) % 5], name, false});
    }
  }
  return dict;
}

// Row 0 misses column 7; the 1-block over it in row 1 has just been moved to column 7, and the
// 3-block of row 2 stands over the gap it left: two blocks fall, two rows fill, as in the turn
// benchmark of the whole game.
qf::MapDict TurnBoard() {
  struct P {
    int y, x, len;
  };
  const P pieces[] = {{4, 0, 4}, {3, 0, 4}, {2, 0, 4}, {2, 5, 3}, {1, 0, 4}, {1, 4, 1}, {1, 7, 1}, {0, 0, 4}, {0, 4, 3}};
  qf::MapDict dict;
  for (const P& p : pieces) {
    const std::string name = std::to_string(p.y) + "_" + std::to_string(p.x) + "_" + std::to_string(p.y);
    dict.GetOrAdd(std::to_string(p.y)).push_back(qf::Blockinfo{p.y, p.x, p.y, p.len, "Blue", name, false});
  }
  return dict;
}

// A fixed source: the same cycle of values, brought into each range asked for.
struct FixedDraw {
  unsigned i = 0;
  int operator()(int lo, int hi) {
    static constexpr int kCycle[] = {83, 12, 57, 91, 34, 68, 5, 77, 49, 26, 95, 40};
    const int v = kCycle[i++ % (sizeof kCycle / sizeof kCycle[0])];
    return lo + v % (hi - lo);
  }
};

void BM_SolveFullBoard(benchmark::State& state) {
  qf::core::GravityBoard board = qf::core::GravityBoard::FromMapDict(FullBoard());
  for (auto _ : state) {
    board.BlockReferer();
    benchmark::DoNotOptimize(board.rows().data());
  }
  if (board.FallingCount() != 0) state.SkipWithError("something fell on the full board");
}
BENCHMARK(BM_SolveFullBoard);

// The solve and its result as the board's BlockReferer hands it out: every record by name.
void BM_SolveFullBoardWithRecords(benchmark::State& state) {
  qf::core::GravityBoard board = qf::core::GravityBoard::FromMapDict(FullBoard());
  for (auto _ : state) {
    board.BlockReferer();
    benchmark::DoNotOptimize(board.Records());
  }
}
BENCHMARK(BM_SolveFullBoardWithRecords);

// From the rebuilt records to the solved mapdict and every block's target row.
void BM_RebuildFromRecordsAndSolveFullBoard(benchmark::State& state) {
  const qf::MapDict dict = FullBoard();
  for (auto _ : state) {
    qf::core::GravityBoard board = qf::core::GravityBoard::FromMapDict(dict);
    board.BlockReferer();
    benchmark::DoNotOptimize(board.ToMapDict());
    benchmark::DoNotOptimize(board.TargetRows());
  }
}
BENCHMARK(BM_RebuildFromRecordsAndSolveFullBoard);

// The rules of one turn: the solve with its falls, the rows it fills, their points and the
// level, the end-of-turn difficulty and fewest rows, and the next row drawn and planned.
void BM_TurnRules(benchmark::State& state) {
  const qf::MapDict dict = TurnBoard();
  const qf::core::RowTemplates theme{{5, 5, 5, 5}, 4};
  int cleared = 0;
  for (auto _ : state) {
    FixedDraw draw;
    qf::core::GravityBoard board = qf::core::GravityBoard::FromMapDict(dict);
    board.BlockReferer();
    const int falling = board.FallingCount();
    int full = 0;
    for (const auto& row : board.rows()) {
      int sum = 0;
      for (const auto& p : row.pieces) sum += p.len;
      if (qf::core::RowFillOf(sum) == qf::core::RowFill::Full) ++full;
    }
    const qf::core::ClearScore score = qf::core::ClearPoints(8, full, full, 1, false);
    const int total = qf::core::AddPoints(40, score.points);
    const qf::core::LevelStep level = qf::core::UpdateScoreAndLevel(total, 1);
    const qf::core::Streaks streaks = qf::core::UpdateDifficulty({60, 0, 0}, full, level.level);
    const int minRows = qf::core::MinRowsForLevel(level.level);
    const qf::core::LastRow cells = qf::core::createLastRow(streaks.baselevelscore, draw);
    const std::vector<int> descriptor = qf::core::blocktransform(cells.cells, streaks.baselevelscore, draw);
    qf::core::RowContext context;
    context.movenotcancelblock = streaks.movenotcancelblock;
    context.rowCount = 3;
    const qf::core::RowPlan plan = qf::core::lastrowgenerator(descriptor, theme, context, draw);
    benchmark::DoNotOptimize(plan.blocks.data());
    benchmark::DoNotOptimize(falling + minRows + qf::core::LevelProgress(total, level.level));
    cleared = full;
  }
  if (cleared != 2) state.SkipWithError("the turn did not fill its two rows");
}
BENCHMARK(BM_TurnRules);

}  // namespace

BENCHMARK_MAIN();
