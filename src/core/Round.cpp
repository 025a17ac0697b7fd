#include "core/Round.h"

#include <algorithm>

#include "core/Blast.h"
#include "core/FreeSpan.h"
#include "core/Resurrection.h"
#include "core/RowGen.h"
#include "core/Scoring.h"
#include "core/Turn.h"

namespace qf::core {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The board's fixed delays, as far as they lengthen a turn: the drop's hand-off, a fall, the
// wait before cleared rows let the rows above drop and that drop, a blast's removal, the wait
// for the owed row, a rise. The pollers add up to one period to each step they wait for.
constexpr double kHandOff = 0.12;
constexpr double kPoll = 0.02;
constexpr double kFall = 0.3 + kPoll;
constexpr double kClearDrop = 0.3 + 0.1 + kPoll;
constexpr double kBlast = 0.3 + kPoll;
constexpr double kOwedRowWait = 0.5 + kPoll;
constexpr double kRise = 0.3;

// The chance that a row of k normal blocks, entering where a gift may be granted, carries one:
// its own draw allows gifts (26 in 100) and some block's draw grants it (each misses 26 in 100).
double GiftChance(int normalBlocks) {
  const double rowAllows = (kGiftAtMost + 1) / 100.0;
  const double blockMisses = kFilledFrom / 100.0;
  double miss = 1;
  for (int i = 0; i < normalBlocks; ++i) miss *= blockMisses;
  return rowAllows * (1 - miss);
}

class Cycle {
 public:
  Cycle(RoundState& s, const RoundRules& rules, DrawRef draw) : s_(s), rules_(rules), draw_(draw) {}

  // gennextrow outside the tutorial.
  void NextRow() {
    const LastRow cells = createLastRow(s_.baselevelscore, draw_);
    s_.nexrow = blocktransform(cells.cells, s_.baselevelscore, draw_);
  }

  // lastrowgenerator: the previewed row enters at the bottom, every row rises, the next row is
  // drawn.
  void AddRow() {
    RowContext ctx;
    ctx.movenotcancelblock = s_.movenotcancelblock;
    ctx.giftOnBoard = s_.board.GiftOnBoard();
    ctx.rowCount = s_.board.rows();
    ctx.displaygift = s_.displaygift;
    const RowTemplates templates{{rules_.normalTemplates, rules_.normalTemplates, rules_.normalTemplates, rules_.normalTemplates},
                                 rules_.flashTemplates};
    // Whether this row could carry a gift at all, before its draws decide it.
    const bool giftPossible = !ctx.giftOnBoard && ctx.rowCount == kGiftRows && ctx.displaygift == 0;
    int streak = ctx.movenotcancelblock;
    const RowPlan plan = lastrowgenerator(s_.nexrow, templates, ctx, draw_);
    s_.movenotcancelblock = plan.movenotcancelblock;
    s_.displaygift = plan.displaygift;
    BoardRow row;
    int normal = 0;
    bool gift = false;
    for (const PlannedBlock& p : plan.blocks) {
      if (streak >= 2) ++s_.stats.flashChances;
      if (p.flash) streak = 0;
      if (p.templateIndex < 0) continue;  // a theme without that template leaves the cells empty
      Block b;
      b.x = static_cast<std::int8_t>(p.column);
      b.len = static_cast<std::int8_t>(p.len);
      if (p.flash) {
        b.color = ShapeColor::Flash;
        ++s_.stats.flashBlocks;
      } else {
        // The theme lists one template per colour, in the order of the normal colours.
        b.color = kNormalColors[static_cast<std::size_t>(p.templateIndex) % std::size(kNormalColors)];
        b.gift = p.gift;
        gift = gift || p.gift;
        ++normal;
      }
      row.Append(b);
    }
    if (giftPossible) s_.stats.giftExpected += GiftChance(normal);
    if (gift) ++s_.stats.giftRows;
    ++s_.stats.rowsMade;
    s_.stats.blocksMade += row.count;
    s_.board.PushBottom(row);
    NextRow();
  }

  // The rises that end with DoFinishedCreateLine: more rows while the board is short of MinRows.
  void RiseAndRefill() {
    s_.turnSeconds += kRise;
    while (s_.board.rows() < s_.MinRows && s_.board.rows() < Board::kCapacity) {
      AddRow();
      s_.turnSeconds += kRise;
    }
  }

  // createDefaultLine: a row with nothing to rise settles at once; otherwise the rises refill.
  void DefaultLine() {
    AddRow();
    if (s_.board.rows() > 1) RiseAndRefill();
  }

  void ScoreAndLevel() {
    const LevelStep step = UpdateScoreAndLevel(s_.totalscore, s_.level);
    if (step.levelUp) ++s_.stats.levelUps;
    s_.level = step.level;
  }

  bool ClosingStretch() const {
    if (rules_.mode == Mode::Rush) return IsClosingStretch(rules_.mode, TimeLeftSeconds(s_, rules_), std::nullopt);
    if (rules_.mode == Mode::Move) return IsClosingStretch(rules_.mode, std::nullopt, rules_.moveLimit - s_.move);
    return false;
  }

  // FlashDestroyBlock (and FengHuoLunDestroyBlock): the block at `index` of row `y` and the
  // blocks of its blast leave, each cell scoring `level`, and the board settles as after a prop.
  // Rows already taken out this pass are no longer on the board.
  int Blast(int y, int index, unsigned gone) {
    std::vector<BlastRow> rows;
    std::vector<int> ys;
    for (int r = s_.board.rows() - 1; r >= 0; --r) {
      if (gone & (1u << r)) continue;
      BlastRow br{r, {}};
      const BoardRow& row = s_.board.row(r);
      for (int i = 0; i < row.count; ++i) br.blocks.push_back({row.blocks[static_cast<std::size_t>(i)].x, row.blocks[static_cast<std::size_t>(i)].len});
      rows.push_back(std::move(br));
      ys.push_back(r);
    }
    BlastRow own{y, {}};
    const BoardRow& ownRow = s_.board.row(y);
    for (int i = 0; i < ownRow.count; ++i) own.blocks.push_back({ownRow.blocks[static_cast<std::size_t>(i)].x, ownRow.blocks[static_cast<std::size_t>(i)].len});
    std::array<unsigned, Board::kCapacity> taken{};  // by row, the first cells of the blocks taken
    int cells = 0;
    for (const BlastTarget& t : BlastPattern(rows, own, index)) {
      const int r = t.row == BlastTarget::kOwnRow ? y : ys[static_cast<std::size_t>(t.row)];
      const BlockSpan& b = t.row == BlastTarget::kOwnRow ? own.blocks[static_cast<std::size_t>(t.block)]
                                                         : rows[static_cast<std::size_t>(t.row)].blocks[static_cast<std::size_t>(t.block)];
      taken[static_cast<std::size_t>(r)] |= 1u << b.x;
      cells += b.len;
    }
    for (int r = 0; r < s_.board.rows(); ++r) {
      BoardRow& row = s_.board.row(r);
      for (int i = row.count - 1; i >= 0; --i)
        if (taken[static_cast<std::size_t>(r)] & (1u << row.blocks[static_cast<std::size_t>(i)].x)) row.Erase(i);
    }
    s_.totalscore = AddPoints(s_.totalscore, BlastPoints(cells, s_.level));
    ScoreAndLevel();
    propSettling_ = true;  // updategameafterdj
    s_.turnSeconds += kBlast;
    return cells;
  }

  // The settling after a prop that was not fired from inside a clear: its poller finds rest,
  // scores, and settles.
  void AfterProp() {
    propSettling_ = false;
    ClearPasses();
    Settle();
  }

  // calrowscore, and the passes that follow while the rows above drop: full rows are cleared
  // and scored, empty rows go unscored, until a pass takes out nothing.
  void ClearPasses() {
    for (;;) {
      int c = 0;
      unsigned gone = 0;
      for (int y = 0; y < s_.board.rows(); ++y) {
        BoardRow& row = s_.board.row(y);
        const RowFill fill = RowFillOf(row.cells());
        if (fill == RowFill::Full) {
          s_.cancelLine += 1;
          const BoardRow before = row;
          for (int i = 0; i < before.count; ++i) {
            s_.shapeCount += 1;
            const Block& b = before.blocks[static_cast<std::size_t>(i)];
            if (!b.flash()) continue;
            // Still in its row: an earlier blast of the row may have taken it along.
            for (int k = 0; k < row.count; ++k)
              if (row.blocks[static_cast<std::size_t>(k)] == b) {
                ++s_.stats.flashFired;
                Blast(y, k, gone);
                break;
              }
          }
          for (int k = 0; k < row.count; ++k) {
            const Block& b = row.blocks[static_cast<std::size_t>(k)];
            if (!b.flash() && b.gift && !s_.rvdisplay) {
              s_.rvdisplay = true;
              ++s_.stats.rvOffers;
            }
          }
          gone |= 1u << y;
          ++c;
        } else if (fill == RowFill::Empty) {
          gone |= 1u << y;
        }
      }
      if (c > 0) {
        s_.stats.rowsCleared += c;
        s_.stats.bestCombo = std::max(s_.stats.bestCombo, s_.cancelLine);
        if (s_.cancelLine > 1) s_.gauge = AddPower(s_.gauge);
        s_.iscancel = true;
        const ClearScore score = ClearPoints(rules_.basescore, c, s_.cancelLine, s_.level, ClosingStretch());
        s_.totalscore = AddPoints(s_.totalscore, score.points);
        ScoreAndLevel();
      }
      if (gone == 0) return;
      s_.board.RemoveRows(gone);
      s_.turnLowRows = std::min(s_.turnLowRows, s_.board.rows());
      s_.turnSeconds += kClearDrop;
    }
  }

  // The owed row (createline), 0.5 s after the board came to rest.
  void OwedRow() {
    s_.turnSeconds += kOwedRowWait;
    if (!s_.userTrige) return;
    AddRow();
    s_.userTrige = false;
    if (s_.board.rows() > 1) RiseAndRefill();
  }

  // updateGameMap's end of a turn. True when a refill keeps the cycle going.
  bool EndOfTurn() {
    if (!s_.iscancel) {
      s_.gauge = DecPower(s_.gauge);
      s_.cancelLine = 0;
    }
    s_.MinRows = MinRowsAtEndOfTurn(s_.MinRows, false, s_.totalscore, s_.level);
    if (s_.board.rows() < s_.MinRows) {
      DefaultLine();
      return true;
    }
    const Streaks st = UpdateDifficulty({s_.baselevelscore, s_.movenotcancelblock, s_.comboCount}, s_.cancelLine, s_.level);
    s_.baselevelscore = st.baselevelscore;
    s_.movenotcancelblock = st.movenotcancelblock;
    s_.comboCount = st.comboCount;
    s_.displaygift = 0;
    s_.rvdisplay = false;
    RoundEnd end = RoundEnd::Playing;
    if (StackAtTop(s_.board.rows())) {
      s_.gameOverCount += 1;
      end = RoundEnd::Stack;
    } else if (rules_.mode == Mode::Move && s_.move >= rules_.moveLimit) {
      end = RoundEnd::Moves;
    }
    if (end != RoundEnd::Playing && !s_.isGameOver) {
      s_.isGameOver = true;
      s_.end = end;
    }
    return false;
  }

  // The settling step and everything it leads to, until the board is idle again.
  void Settle() {
    for (;;) {
      if (s_.board.Fall() != 0) {
        s_.turnSeconds += kFall;
        ClearPasses();
        if (propSettling_) {
          // The prop's poller finds rest first: it scores once more and settles again.
          propSettling_ = false;
          ClearPasses();
          continue;
        }
        OwedRow();
        continue;
      }
      if (s_.userTrige) {
        OwedRow();
        continue;
      }
      if (EndOfTurn()) continue;
      return;
    }
  }

 private:
  RoundState& s_;
  const RoundRules& rules_;
  DrawRef draw_;
  bool propSettling_ = false;
};

}  // namespace

const char* RoundEndName(RoundEnd e) {
  switch (e) {
    case RoundEnd::Playing:
      return "playing";
    case RoundEnd::Stack:
      return "stack";
    case RoundEnd::Moves:
      return "moves";
    case RoundEnd::Time:
      return "time";
  }
  return "playing";
}

int TimeLeftSeconds(const RoundState& s, const RoundRules& rules) {
  return static_cast<int>((rules.rushTicks - s.elapsedTicks) / kTicksPerSecond);
}

bool TimeRunOut(const RoundState& s, const RoundRules& rules) {
  return rules.mode == Mode::Rush && rules.rushTicks - s.elapsedTicks < 0;
}

RoundState StartRound(const RoundRules& rules, DrawRef draw) {
  RoundState s;
  s.gauge = rules.gauge;
  s.gauge.power = 0;
  Cycle cycle(s, rules, draw);
  cycle.NextRow();
  cycle.DefaultLine();
  cycle.Settle();
  s.turnSeconds = 0;
  return s;
}

MoveResult PlayMove(RoundState& s, const RoundRules& rules, int y, int block, int toX, std::int64_t thinkTicks, DrawRef draw) {
  if (s.isGameOver) return MoveResult::Refused;
  if (y < 0 || y >= s.board.rows() || block < 0 || block >= s.board.row(y).count) return MoveResult::Refused;
  BoardRow& row = s.board.row(y);
  std::vector<BlockSpan> spans;
  for (int i = 0; i < row.count; ++i) spans.push_back({row.blocks[static_cast<std::size_t>(i)].x, row.blocks[static_cast<std::size_t>(i)].len});
  const BlockSpan me = spans[static_cast<std::size_t>(block)];
  const std::vector<int> xs = GetAvailableXs(spans, me.x, me.len);
  if (std::find(xs.begin(), xs.end(), toX) == xs.end()) return MoveResult::Refused;

  if (rules.mode == Mode::Rush) {
    s.elapsedTicks += thinkTicks;
    if (TimeRunOut(s, rules)) {
      s.isGameOver = true;
      s.end = RoundEnd::Time;
      return MoveResult::TimeUp;
    }
  }
  row.blocks[static_cast<std::size_t>(block)].x = static_cast<std::int8_t>(toX);
  if (rules.mode == Mode::Move) s.move += 1;
  // playgame(true)
  s.turnSeconds = kHandOff;
  s.turnLowRows = s.board.rows();
  s.iscancel = false;
  s.MinRows = 3;
  s.userTrige = true;
  Cycle(s, rules, draw).Settle();
  if (rules.mode == Mode::Rush) {
    if (rules.timedTurns) s.elapsedTicks += static_cast<std::int64_t>(s.turnSeconds * kTicksPerSecond);
    if (!s.isGameOver && TimeRunOut(s, rules)) {
      s.isGameOver = true;
      s.end = RoundEnd::Time;
    }
  }
  return MoveResult::Played;
}

void reActiveGame(RoundState& s, const RoundRules& rules, DrawRef draw) {
  s.board.Clear();  // the rows flew away when the round ended
  s.MinRows = kResurrectMinRows;
  s.baselevelscore = kResurrectDifficulty;
  s.isGameOver = false;
  s.end = RoundEnd::Playing;
  ++s.stats.resurrections;
  Cycle cycle(s, rules, draw);
  cycle.DefaultLine();
  cycle.Settle();
}

int FengHuoLunCells(const Board& board, int y, int index) {
  if (y < 0 || y >= board.rows() || index < 0 || index >= board.row(y).count) return 0;
  std::vector<BlastRow> rows;
  for (int r = board.rows() - 1; r >= 0; --r) {
    BlastRow br{r, {}};
    for (int i = 0; i < board.row(r).count; ++i)
      br.blocks.push_back({board.row(r).blocks[static_cast<std::size_t>(i)].x, board.row(r).blocks[static_cast<std::size_t>(i)].len});
    rows.push_back(std::move(br));
  }
  const BlastRow& own = rows[static_cast<std::size_t>(board.rows() - 1 - y)];
  int cells = 0;
  for (const BlastTarget& t : BlastPattern(rows, own, index))
    cells += (t.row == BlastTarget::kOwnRow ? own : rows[static_cast<std::size_t>(t.row)]).blocks[static_cast<std::size_t>(t.block)].len;
  return cells;
}

int FengHuoLun(RoundState& s, const RoundRules& rules, int y, int index, DrawRef draw) {
  if (s.isGameOver || y < 0 || y >= s.board.rows() || index < 0 || index >= s.board.row(y).count) return 0;
  Cycle cycle(s, rules, draw);
  ++s.stats.propsUsed;
  s.turnSeconds = 0;
  const int cells = cycle.Blast(y, index, 0);
  cycle.AfterProp();
  return cells;
}

bool HuoJianQiang(RoundState& s, const RoundRules& rules, int y, int index, DrawRef draw) {
  if (s.isGameOver || y < 0 || y >= s.board.rows() || index < 0 || index >= s.board.row(y).count) return false;
  ++s.stats.propsUsed;
  s.turnSeconds = 0;
  BoardRow& row = s.board.row(y);
  const Block b = row.blocks[static_cast<std::size_t>(index)];
  // The pieces are new children of the row, after its other blocks; the block itself goes.
  row.Erase(index);
  for (int i = 0; i < b.len; ++i) row.Append(Block{static_cast<std::int8_t>(b.x + i), 1, b.color, false});
  Cycle(s, rules, draw).AfterProp();
  return true;
}

int HunTianLing(RoundState& s, const RoundRules& rules, ShapeColor color, DrawRef draw) {
  if (s.isGameOver) return 0;
  ++s.stats.propsUsed;
  s.turnSeconds = 0;
  int taken = 0;
  for (int y = 0; y < s.board.rows(); ++y) {
    BoardRow& row = s.board.row(y);
    for (int i = row.count - 1; i >= 0; --i)
      if (row.blocks[static_cast<std::size_t>(i)].color == color) {
        row.Erase(i);
        ++taken;
      }
  }
  Cycle(s, rules, draw).AfterProp();
  return taken;
}

bool Boom(RoundState& s, const RoundRules& rules, DrawRef draw) {
  if (s.isGameOver || !IsFull(s.gauge)) return false;
  ++s.stats.propsUsed;
  s.gauge = Reset(s.gauge);
  int cells = 0;
  for (int y = 0; y < s.board.rows(); ++y) cells += s.board.row(y).cells();
  s.board.Clear();
  Cycle cycle(s, rules, draw);
  s.totalscore = AddPoints(s.totalscore, BlastPoints(cells, s.level));
  cycle.ScoreAndLevel();
  s.MinRows = 3;
  cycle.AddRow();
  cycle.Settle();
  return true;
}

Settled SettleBoard(Board board) {
  Settled out{std::move(board), 0};
  Board& b = out.board;
  while (b.Fall() != 0) {
    for (;;) {
      unsigned gone = 0;
      for (int r = 0; r < b.rows(); ++r) {
        const RowFill fill = RowFillOf(b.row(r).cells());
        if (fill == RowFill::Full) ++out.rowsCleared;
        if (fill != RowFill::Partial) gone |= 1u << r;
      }
      if (gone == 0) break;
      b.RemoveRows(gone);
    }
  }
  return out;
}

Settled SettleMove(const Board& board, int y, int block, int toX) {
  Board b = board;
  b.row(y).blocks[static_cast<std::size_t>(block)].x = static_cast<std::int8_t>(toX);
  return SettleBoard(b);
}

}  // namespace qf::core
