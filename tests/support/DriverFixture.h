#pragma once
// Every scenario test drives the real game through the headless driver, in-process, with this
// one session. A round is put on screen exactly through a saved Classic round (Rush and Move
// starts rebuild it too when it has points); what the driver cannot reach is set on the scene's
// components.
// Saved rounds are written in their stored form by hand, member by member, so the tests do not
// lean on the code that reads and writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/MoveManager.h"
#include "board/Player.h"
#include "board/PowerPool.h"
#include "board/ResurrectController.h"
#include "board/Shape.h"
#include "core/ShapeColor.h"
#include "board/TimerManager.h"
#include "cli/Driver.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/ui/Popup.h"
#include "input/DragAndDrop.h"
#include "scenes/GameApp.h"
#include "services/OfflineAdvertNetwork.h"
#include "ui/ClassicUiController.h"

namespace qf::test {

inline constexpr double kFrame = 1.0 / 60.0;

// --- saved rounds, block by block -------------------------------------------------------------

// A block of a saved round; its record members follow from its row and column.
struct SavedBlock {
  int x;
  int len;
  std::string color = "Green";
  bool gift = false;
};
struct SavedRow {
  std::string name;  // the row name, normally its y
  std::vector<SavedBlock> blocks;
};

// A row name that is also a JSON number is its own y; any other name (damage under test) gets
// y 0, so that the text stays JSON and only the name is wrong.
inline std::string RowNumberText(const std::string& row) {
  const std::size_t digits = row.size() - (!row.empty() && row[0] == '-' ? 1 : 0);
  if (digits == 0 || row.find_first_not_of("0123456789", row.size() - digits) != std::string::npos) return "0";
  if (digits > 1 && row[row.size() - digits] == '0') return "0";
  return row;
}

inline std::string SavedBlockText(const std::string& row, const SavedBlock& b) {
  const std::string name = row + "_" + std::to_string(b.x) + "_" + row;
  const std::string y = RowNumberText(row);
  return "{\"parenty\":" + y + ",\"blockx\":" + std::to_string(b.x) + ",\"blocky\":" + y +
         ",\"lenth\":" + std::to_string(b.len) + ",\"color\":\"" + b.color + "\",\"blockname\":\"" + name +
         "\",\"gitfactive\":" + (b.gift ? "true" : "false") + "}";
}

// rows: top row first, as the game stores them.
inline std::string SavedRoundText(int score, int difficulty, int combo, int level, const std::vector<SavedRow>& rows) {
  std::string text = "{\"totalscore\":" + std::to_string(score) + ",\"baselevelscore\":" + std::to_string(difficulty) +
                     ",\"comboCount\":" + std::to_string(combo) + ",\"level\":" + std::to_string(level) +
                     ",\"mapdict\":{";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r) text += ",";
    text += "\"" + rows[r].name + "\":[";
    for (std::size_t i = 0; i < rows[r].blocks.size(); ++i) {
      if (i) text += ",";
      text += SavedBlockText(rows[r].name, rows[r].blocks[i]);
    }
    text += "]";
  }
  return text + "}}";
}

// --- saved rounds, bottom row first -----------------------------------------------------------

struct Piece {
  int x;
  int len;
  const char* color = "Green";
};
using Board = std::vector<std::vector<Piece>>;  // the bottom row first

// Row 0 misses column 7; in row 1 the 1-block at column 5 ("X") has columns 6 and 7 free. X
// dragged to 7 falls into row 0 and fills it. Rows 2 and 3 only make up the rows a level needs
// (up to level 5), so that with kQuietOwedRow the turn clears nothing else.
inline Board OneRowBoard() {
  return {{{0, 4, "Green"}, {4, 3, "Blue"}},
          {{0, 4, "Red"}, {4, 1, "Pink"}, {5, 1, "Yellow"}},
          {{0, 4, "Blue"}},
          {{0, 4, "Pink"}}};
}
// As above, with a 3-block ("Z") resting on X in row 2: once X has gone, Z falls into row 1 and
// fills it too, so one drop clears two rows.
inline Board TwoRowBoard() {
  return {{{0, 4, "Green"}, {4, 3, "Blue"}},
          {{0, 4, "Red"}, {4, 1, "Pink"}, {5, 1, "Yellow"}},
          {{0, 4, "Blue"}, {5, 3, "Green"}},
          {{0, 4, "Pink"}},
          {{0, 4, "Yellow"}}};
}
// The owed row for the boards above: its only gap, column 0, lies under a 4-block of the
// bottom row, which the other three cells hold up. Nothing falls into it.
inline const std::vector<int> kQuietOwedRow = {0, 4, 3};

// A saved round as Settings stores it; rows are written top first, as a quit round is.
inline std::string SavedRound(const Board& rows, int score, int level, int difficulty = 10) {
  Json mapdict = Json::object();
  for (int y = static_cast<int>(rows.size()) - 1; y >= 0; --y) {
    Json list = Json::array();
    for (const Piece& p : rows[static_cast<std::size_t>(y)])
      list.push_back(Json{{"parenty", y},
                          {"blockx", p.x},
                          {"blocky", y},
                          {"lenth", p.len},
                          {"color", p.color},
                          {"blockname", std::to_string(y) + "_" + std::to_string(p.x) + "_" + std::to_string(y)},
                          {"gitfactive", false}});
    mapdict[std::to_string(y)] = std::move(list);
  }
  return DumpCompact(Json{{"totalscore", score},
                          {"baselevelscore", difficulty},
                          {"comboCount", 0},
                          {"level", level},
                          {"mapdict", std::move(mapdict)}});
}

// --- the session ------------------------------------------------------------------------------

// One driver. Send requires every reply to be an ok JSON object; Reply hands back whatever came.
class DriverSession {
 public:
  Json Send(const Json& cmd) { return SendLine(DumpCompact(cmd)); }
  Json Send(const char* line) { return SendLine(line); }
  Json SendLine(const std::string& line) {
    const Json j = Reply(line);
    if (j.value("ok", false) != true) ADD_FAILURE() << line << " -> " << DumpCompact(j);
    return j;
  }
  // The reply as it came, ok or not; it must still be a JSON object with a boolean "ok".
  Json Reply(const Json& cmd) { return Reply(DumpCompact(cmd)); }
  Json Reply(const std::string& line) {
    const std::string reply = driver_.Handle(line);
    auto parsed = ParseJson(reply);
    if (!parsed.ok()) {
      ADD_FAILURE() << "reply is not JSON: " << reply;
      return Json::object();
    }
    const Json& j = parsed.value();
    EXPECT_TRUE(j.is_object() && j.contains("ok") && j["ok"].is_boolean()) << reply;
    return j;
  }

  // A returning player (a Classic best score) unless prefs say otherwise.
  Json Start(Json prefs = Json::object(), const std::string& mode = "Classic") {
    if (!prefs.contains("bestScore")) prefs["bestScore"] = 100;
    return Send(Json{{"cmd", "start"}, {"mode", mode}, {"prefs", prefs}});
  }
  // The board of a saved Classic round, for a returning player.
  void Start(const char* mode, const Board& board, int score, int level, const char* now = "12/23/2026 10:00:00") {
    Send(Json{{"cmd", "start"},
              {"mode", mode},
              {"now", now},
              {"prefs", Json{{"bestScore", 100}, {"classicProgress", SavedRound(board, score, level)}}}});
  }

  // Whether the board came to rest within the timeout; callers say what a failure means.
  [[nodiscard]] bool Settle(double timeout = 30) { return SettleReply(timeout).value("idle", false); }
  Json SettleReply(double timeout = 30) { return Send(Json{{"cmd", "settle"}, {"timeout", timeout}}); }
  Json State() { return Send(Json{{"cmd", "state"}}); }
  Json Prefs() { return Send(Json{{"cmd", "prefs"}})["prefs"]; }
  Json Events() { return Send(Json{{"cmd", "events"}}); }
  void Frames(int n) { Send(Json{{"cmd", "advance"}, {"seconds", n * kFrame}}); }
  void Advance(double seconds) { Send(Json{{"cmd", "advance"}, {"seconds", seconds}}); }
  bool Drag(int x, int y, int to) {
    return Send(Json{{"cmd", "drag"}, {"x", x}, {"y", y}, {"to", to}}).value("moved", false);
  }
  // One pointer event at a world point; it is dispatched in the next frame.
  void Pointer(const char* phase, float x, float y) {
    Send(Json{{"cmd", "pointer"}, {"phase", phase}, {"x", static_cast<double>(x)}, {"y", static_cast<double>(y)}});
  }
  void Tap(const std::string& target) { Send(Json{{"cmd", "tap"}, {"target", target}}); }
  void TapGauge() { Tap("ClickDetector"); }
  // Quit or restart from the pause panel (or any control that leaves the game screen): the
  // interstitial that comes first is closed as soon as its close control is there, then the
  // next scene is given `after` seconds to come up.
  void LeaveBy(const std::string& control, double after = 0.7) {
    Tap(control);
    if (OfflineAdvertNetwork* net = app().adverts().offline; net && net->showing() == AdvertShowing::Interstitial) {
      Advance(net->interstitialCloseSeconds + 0.1);
      Tap(kCloseAdvert);
    }
    Advance(after);
  }
  void PressButton(const std::string& popup, int slot) {
    Send(Json{{"cmd", "button"}, {"popup", popup}, {"slot", slot}});
  }
  std::vector<std::string> ErrorLines() {
    std::vector<std::string> out;
    const Json reply = Send(Json{{"cmd", "log"}});  // held: ranging over a member of a temporary dangles
    for (const Json& l : reply["lines"])
      if (l["error"].get<bool>()) out.push_back(l["text"].get<std::string>());
    return out;
  }

  Driver& driver() { return driver_; }
  GameApp& app() { return *driver_.app(); }
  Engine& engine() { return app().engine(); }
  const GameSceneRefs& game() { return app().game(); }
  Player& player() { return *game().player; }
  ClassicUiController& ui() { return *game().ui; }
  std::vector<std::string> Notices() { return ui().notices; }
  Popup* FindPopup(const std::string& name) { return qf::FindPopup(*engine().scene(), name); }

  // The block whose first cell is at (x, y), or nullptr.
  GameObject* BlockAt(int x, int y) {
    for (const auto& row : player().map->children()) {
      if (RoundHalfEven(row->position().y) != y) continue;
      for (const auto& b : row->children())
        if (b->GetComponent<Shape>() && RoundHalfEven(b->position().x) == x) return b.get();
    }
    return nullptr;
  }

  // The row drawn for the next owed row or refill, chosen by the test instead of the dice.
  void SetNextRow(std::vector<int> descriptor) { player().nexrow = std::move(descriptor); }

  // What the drag input does on a drop: the block now stands at column `to`, the turn starts.
  // (The 0.12 s hand-off of the drag is the input's; the board's turn begins here.)
  void Move(int x, int y, int to) {
    GameObject* b = BlockAt(x, y);
    if (!b) {
      ADD_FAILURE() << "no block at " << x << "," << y;
      return;
    }
    Vec3 p = b->localPosition();
    p.x = static_cast<float>(to);
    b->SetLocalPosition(p);
    player().playgame(true);
  }

  // The saved round's text as the documented form gives it for the board as it stands: rows in
  // child order (top first), blocks in child order, every name from the block's cell, and then
  // the rest of the round.
  std::string ExpectedSave() {
    const Player& p = player();
    std::vector<SavedRow> rows;
    for (const auto& row : p.map->children()) {
      SavedRow r{std::to_string(RoundHalfEven(row->position().y)), {}};
      for (const auto& b : row->children()) {
        const Shape* shape = b->GetComponent<Shape>();
        if (!shape) continue;
        const GameObject* gift = b->FindChild("gift");
        r.blocks.push_back({RoundHalfEven(b->position().x), shape->len, ShapeColorName(shape->color),
                            shape->color != ShapeColor::Flash && gift && gift->activeSelf()});
      }
      rows.push_back(std::move(r));
    }
    std::string text = SavedRoundText(p.totalscore, p.baselevelscore, p.comboCount, p.level, rows);
    // The rest of the round follows the board: the gauge, the preview, the game overs and the
    // points already paid as coins.
    text.pop_back();
    text += ",\"power\":" + std::to_string(p.powerPool ? p.powerPool->power : 0);
    if (!p.nexrow.empty()) {
      text += ",\"nexrow\":[";
      for (std::size_t i = 0; i < p.nexrow.size(); ++i) text += (i ? "," : "") + std::to_string(p.nexrow[i]);
      text += "]";
    }
    text += ",\"gameOverCount\":" + std::to_string(p.gameOverCount) + ",\"paidScore\":" + std::to_string(p.paidScore) + "}";
    return text;
  }

 private:
  Driver driver_;
};

// The resurrection offer taken up: once the offer has come up (a moment after the board has
// flown away) it is put away, as its pay button does, and the board comes back. Where the
// scene has no such popup the resurrection is simply made.
inline void TakeResurrection(DriverSession& r) {
  Popup* offer = r.FindPopup("Diamond Resurrect Popup");
  const std::uint64_t offering = r.game().resurrect->id();
  for (int i = 0; i < 600 && (r.engine().scheduler().RoutineCount(offering) > 0 || (offer && !offer->visible())); ++i)
    r.Frames(1);
  if (offer && offer->visible()) offer->Hide();
  r.player().reActiveGame();
}

// --- readers of replies -----------------------------------------------------------------------

inline bool Contains(const Json& list, const std::string& item) {
  for (const Json& e : list)
    if (e == item) return true;
  return false;
}
inline int Count(const Json& list, const std::string& item) {
  int n = 0;
  for (const Json& v : list)
    if (v.is_string() && v.get<std::string>() == item) ++n;
  return n;
}
inline int CountPrefix(const std::vector<std::string>& list, const std::string& prefix) {
  int n = 0;
  for (const auto& s : list)
    if (s.rfind(prefix, 0) == 0) ++n;
  return n;
}

inline int RowCount(const Json& state) { return static_cast<int>(state["rows"].size()); }

// Cells of one row of a state reply: 1 where a block stands.
inline std::array<int, 8> Cells(const Json& row) {
  std::array<int, 8> cells{};
  for (const Json& b : row)
    for (int c = b["x"].get<int>(); c < b["x"].get<int>() + b["len"].get<int>(); ++c)
      if (c >= 0 && c < 8) cells[static_cast<std::size_t>(c)] = 1;
  return cells;
}

// A move that makes nothing fall: a block of the top row slid to a column where the row under
// it still holds it up. With the owed row set by QuietNextRow nothing falls into the new row
// either, so the turn clears nothing. Returns {x, y, to}.
inline std::optional<std::array<int, 3>> QuietMove(const Json& state) {
  const Json& rows = state["rows"];
  if (rows.size() < 2) return std::nullopt;
  const int top = static_cast<int>(rows.size()) - 1;
  const auto own = Cells(rows[static_cast<std::size_t>(top)]);
  const auto below = Cells(rows[static_cast<std::size_t>(top - 1)]);
  for (const Json& b : rows[static_cast<std::size_t>(top)]) {
    const int x = b["x"].get<int>(), len = b["len"].get<int>();
    // Every cell from the start to the target must be free of the row's other blocks.
    auto freeAt = [&](int to) {
      for (int c = std::min(x, to); c < std::max(x, to) + len; ++c)
        if (c < 0 || c > 7 || (own[static_cast<std::size_t>(c)] && (c < x || c >= x + len))) return false;
      return true;
    };
    for (int to = 0; to + len <= 8; ++to) {
      if (to == x || !freeAt(to)) continue;
      bool held = false;
      for (int c = to; c < to + len; ++c) held = held || below[static_cast<std::size_t>(c)];
      if (held) return std::array<int, 3>{x, top, to};
    }
  }
  return std::nullopt;
}

// An owed row with a single gap, under a block of the bottom row that is at least two long:
// that block stays held by its other cells, so nothing falls into the new row.
inline std::optional<std::vector<int>> QuietNextRow(const Json& state) {
  const Json& rows = state["rows"];
  if (rows.empty()) return std::nullopt;
  for (const Json& b : rows[0]) {
    if (b["len"].get<int>() < 2) continue;
    const int gap = b["x"].get<int>();
    std::vector<int> d;
    if (gap > 0) {
      int left = gap;
      while (left > 0) {
        d.push_back(std::min(left, 4));
        left -= std::min(left, 4);
      }
    }
    d.push_back(0);
    int right = 7 - gap;
    while (right > 0) {
      d.push_back(std::min(right, 4));
      right -= std::min(right, 4);
    }
    return d;
  }
  return std::nullopt;
}

}  // namespace qf::test
