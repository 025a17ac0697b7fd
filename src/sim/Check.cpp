#include "sim/Check.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Driver.h"
#include "core/Round.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "scenes/GameApp.h"

namespace qf::sim {

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr const char* kFirstMorning = "12/23/2026 10:00:00";
constexpr std::int64_t kRoundSpacing = 3607;
constexpr double kPropWait = 4.0;  // seconds until a prop that waits before it acts has acted  // seconds between the starts of two check rounds
// A check round that is still going after this many moves has shown what it can.
constexpr int kMaxCheckMoves = 400;
// A best score no round reaches, so no record notice comes up over the board.
constexpr int kUnreachedBest = 2'000'000'000;

// The board's draw: a call counter and the wall clock, a fresh generator per draw. The game's
// wall clock is held still during a turn, so one reading serves every draw of it.
struct BoardDraw {
  int counter = 0;
  std::int64_t ticks = 0;
  int operator()(int lo, int hi) { return SeededDraw(counter, ticks, lo, hi); }
};

// One row as both sides are written out: its blocks by x, "x+len colour", a "*" for a gift.
using RowsText = std::vector<std::string>;

RowsText RowsOf(const core::Board& b) {
  RowsText out;
  for (int y = 0; y < b.rows(); ++y) {
    const core::BoardRow& r = b.row(y);
    std::vector<core::Block> blocks(r.blocks.begin(), r.blocks.begin() + r.count);
    std::sort(blocks.begin(), blocks.end(), [](const core::Block& a, const core::Block& c) { return a.x < c.x; });
    std::string line;
    for (const core::Block& k : blocks)
      line += std::to_string(k.x) + "+" + std::to_string(k.len) + " " + ShapeColorName(k.color) + (k.gift ? "*" : "") + "  ";
    out.push_back(line);
  }
  return out;
}

RowsText RowsOf(const Json& state) {
  RowsText out;
  for (const Json& row : state["rows"]) {
    std::string line;
    for (const Json& k : row)
      line += std::to_string(k["x"].get<int>()) + "+" + std::to_string(k["len"].get<int>()) + " " +
              k["color"].get<std::string>() + (k["gift"].get<bool>() ? "*" : "") + "  ";
    out.push_back(line);
  }
  return out;
}

std::string Picture(const RowsText& rows) {
  std::string s;
  for (std::size_t y = rows.size(); y-- > 0;) s += "      " + std::to_string(y) + ": " + rows[y] + "\n";
  return s.empty() ? "      (empty)\n" : s;
}

std::string Row(const std::vector<int>& r) {
  std::string s = "[";
  for (std::size_t i = 0; i < r.size(); ++i) s += (i ? "," : "") + std::to_string(r[i]);
  return s + "]";
}

class GameSide {
 public:
  // The driver's reply; a refused command is kept as the first error, and the rest of the round
  // is not trusted after it.
  Json Send(const Json& cmd) {
    Json reply = Json::parse(driver_.Handle(cmd.dump()), nullptr, false);
    if (reply.is_discarded() || !reply.value("ok", false)) {
      if (error_.empty()) error_ = cmd.dump() + " -> " + (reply.is_discarded() ? "an unreadable reply" : reply.dump());
      return Json{{"ok", false}};
    }
    return reply;
  }
  const std::string& error() const { return error_; }
  Json State() { return Send({{"cmd", "state"}}); }
  double Settle() { return Send({{"cmd", "settle"}, {"timeout", 120}}).value("seconds", 0.0); }
  void Advance(double s) { Send({{"cmd", "advance"}, {"seconds", s}}); }
  void Press(double x, double y) {
    Send({{"cmd", "pointer"}, {"phase", "down"}, {"x", x}, {"y", y}});
    Advance(1.0 / 60);
    Send({{"cmd", "pointer"}, {"phase", "up"}, {"x", x}, {"y", y}});
    Advance(1.0 / 60);
  }
  void SetClock(std::int64_t ticks) { Send({{"cmd", "set_clock"}, {"now", FormatDateTime(ticks)}}); }

  Popup* Shown(const char* name) {
    GameApp* app = driver_.app();
    if (!app || !app->engine().scene()) return nullptr;
    Popup* p = FindPopup(*app->engine().scene(), name);
    return p && p->state() == PopupState::Shown ? p : nullptr;
  }
  // A gift block's video offer waits over the board; the checking player says no thanks.
  void DeclineGiftOffers() {
    for (int i = 0; i < 4; ++i) {
      Popup* offer = Shown("Rv Popup");
      if (!offer) return;
      if (Button* no = offer->card ? offer->card->GetComponentInChildren<Button>() : nullptr) no->onClick();
      Advance(0.5);
    }
  }
  // Pays the diamond offer once it is up; false when none came.
  bool PayResurrection() {
    for (int i = 0; i < 100; ++i) {
      if (Popup* p = Shown("Diamond Resurrect Popup"); p && p->buttonSlots.size() > 1) {
        p->buttonSlots[1]->onClick();
        return true;
      }
      Advance(0.1);
    }
    return false;
  }

 private:
  Driver driver_;
  std::string error_;
};

// One round through both sides, compared after its start and after every move, resurrection
// and prop; it stops at the first difference.
void CheckRound(Mode mode, int round, const balance::SimSettings& settings, const Options& o, std::int64_t think,
                std::int64_t firstMorning, CheckResult& result, std::ostream& err) {
  GameSide game;
  BoardDraw draw;
  // Each round starts at its own time, an hour and a bit after the one before: the draw folds
  // the clock's two halves together, and starts a second apart can deal overlapping rows.
  const std::uint64_t slot = (o.seed * 1'000'003 + static_cast<std::uint64_t>(round)) % 100'000;
  draw.ticks = firstMorning + static_cast<std::int64_t>(slot) * kRoundSpacing * kTicksPerSecond;
  int diamonds = settings.diamonds;
  balance::PropStock stock = settings.stock;
  const int gameDiamonds = o.revive == balance::Revive::All ? 1'000'000 : settings.diamonds;
  balance::SimRng botRng(balance::StreamSeed(o.seed, static_cast<std::uint64_t>(round), 1));
  const std::string where = std::string(ModeName(mode)) + " round " + std::to_string(round);
  game.Send({{"cmd", "start"},
             {"mode", ModeName(mode)},
             {"now", FormatDateTime(draw.ticks)},
             {"holdWall", true},
             {"prefs", {{"bestScore", kUnreachedBest}, {"bestScoreR", kUnreachedBest}, {"bestScoreM", kUnreachedBest},
                        {"diamond", gameDiamonds}}}});
  game.Send({{"cmd", "ads"}, {"fill", false}});  // no videos: every offer is a diamond offer
  game.Settle();
  core::RoundState s = core::StartRound(settings.rules, draw);

  int move = 0;
  bool resurrected = false;
  for (;;) {
    game.DeclineGiftOffers();
    const Json st = game.State();
    if (!game.error().empty()) break;
    const RowsText coreRows = RowsOf(s.board), gameRows = RowsOf(st);
    const std::vector<int> gameNext = st["nexrow"].get<std::vector<int>>();
    const bool gameOver = st["isGameOver"].get<bool>();
    // Once a round is over the game's board flies away; what is left to compare is the rest.
    const bool bothOver = gameOver && s.isGameOver;
    if ((!bothOver && coreRows != gameRows) || gameNext != s.nexrow || st["totalscore"].get<int>() != s.totalscore ||
        st["level"].get<int>() != s.level || gameOver != s.isGameOver) {
      ++result.failures;
      err << where << ", " << (resurrected ? "after the resurrection at move " : "after move ") << move
          << ": the core and the game differ\n"
          << "  core: score " << s.totalscore << ", level " << s.level << ", nexrow " << Row(s.nexrow)
          << ", over " << s.isGameOver << ", difficulty " << s.baselevelscore << ", combo " << s.cancelLine << "\n"
          << Picture(coreRows) << "  game: score " << st["totalscore"] << ", level " << st["level"] << ", nexrow "
          << Row(gameNext) << ", over " << gameOver << ", difficulty " << st["baselevelscore"] << ", combo "
          << st["cancelLine"] << "\n"
          << Picture(gameRows);
      break;
    }
    resurrected = false;
    if (s.isGameOver) {
      if (mode == Mode::Classic && s.end == core::RoundEnd::Stack && balance::TakeOffer(settings, s.gameOverCount, diamonds)) {
        if (!game.PayResurrection()) {
          ++result.failures;
          err << where << ", move " << move << ": the game offered no resurrection to pay for\n";
          break;
        }
        game.Settle();
        core::reActiveGame(s, settings.rules, draw);
        ++result.resurrections;
        resurrected = true;
        continue;
      }
      break;
    }
    if (move >= kMaxCheckMoves) break;
    if (const auto use = balance::ChooseProp(settings, s, stock)) {
      const auto colour = ShapeColorFromName(st["props"]["hunTianLingColor"].get<std::string>());
      if (use->kind == balance::PropUse::Boom) {
        game.Send({{"cmd", "tap"}, {"target", "ClickDetector"}});
      } else if (use->kind == balance::PropUse::HunTianLing) {
        game.Send({{"cmd", "tap"}, {"target", "hunTianLingProp"}});
        game.Press(4, s.board.rows() + 0.5);  // on the board, above the stack
        game.Advance(kPropWait);              // it acts 3 s after the press
        ++result.hunTianLing;
      } else {
        const core::Block& b = s.board.row(use->y).blocks[static_cast<std::size_t>(use->block)];
        const bool blast = use->kind == balance::PropUse::FengHuoLun;
        game.Send({{"cmd", "tap"}, {"target", blast ? "fengHuoLunProp" : "huoJianQiangProp"}});
        game.Press(b.x + b.len / 2.0, use->y + 0.5);
        if (!blast) game.Advance(kPropWait);  // the split comes 3.4 s after the press
        ++(blast ? result.fengHuoLun : result.huoJianQiang);
      }
      balance::UseProp(settings, s, *use, colour.value_or(ShapeColor::Green), stock, draw);
      game.Settle();
      ++result.props;
      continue;
    }
    const std::optional<balance::Move> m = balance::ChooseMove(settings.bot, s.board, s.nexrow, botRng);
    if (!m) break;
    const int x = s.board.row(m->y).blocks[static_cast<std::size_t>(m->block)].x;
    if (mode == Mode::Rush) {
      draw.ticks += think;
      game.SetClock(draw.ticks);
      game.Advance(0.05);  // a countdown step sees the new time before the press
    }
    const core::MoveResult played = core::PlayMove(s, settings.rules, m->y, m->block, m->toX, think, draw);
    if (played == core::MoveResult::TimeUp) continue;  // the next comparison sees both rounds over
    const Json drag = game.Send({{"cmd", "drag"}, {"x", x}, {"y", m->y}, {"to", m->toX}});
    ++move;
    ++result.moves;
    if (!game.error().empty()) break;
    if (!drag.value("moved", false)) {
      ++result.failures;
      err << where << ", move " << move << ": the game refused the move of the block at " << x << "," << m->y
          << " to " << m->toX << "\n";
      break;
    }
    result.gameSeconds += game.Settle();
    result.modelSeconds += s.turnSeconds;
  }
  if (!game.error().empty()) {
    ++result.failures;
    err << where << ": the driver answered an error: " << game.error() << "\n";
  }
}

}  // namespace

CheckResult CheckMode(Mode mode, int rounds, const Options& o, const Authored& a, std::ostream& err,
                      const std::function<void(core::RoundRules&)>& alterCore) {
  CheckResult result;
  balance::SimSettings settings = SettingsFor(mode, o, a);
  if (alterCore) alterCore(settings.rules);
  // The game's wall clock only takes whole seconds, and stands still during a turn.
  settings.rules.timedTurns = false;
  const std::int64_t think = std::max<std::int64_t>(1, std::llround(o.think)) * kTicksPerSecond;
  const std::int64_t firstMorning = *ParseDateTime(kFirstMorning);

  for (int round = 0; round < rounds; ++round) {
    ++result.rounds;
    CheckRound(mode, round, settings, o, think, firstMorning, result, err);
  }
  return result;
}

}  // namespace qf::sim
