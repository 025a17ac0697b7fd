#pragma once
// Driving the headless driver in-process, and writing saved rounds in their stored form by hand
// (member by member, so the tests do not lean on the code that reads and writes them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Player.h"
#include "board/ShapeColor.h"
#include "cli/Driver.h"
#include "engine/Json.h"
#include "board/Shape.h"
#include "scenes/GameApp.h"

namespace qf::clitest {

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

// One driver; every command's reply is parsed and, unless asked otherwise, must be ok.
class Session {
 public:
  Json Send(const Json& cmd) { return SendLine(DumpCompact(cmd)); }
  Json Send(const char* line) { return SendLine(line); }
  Json SendLine(const std::string& line) {
    const std::string reply = driver_.Handle(line);
    auto parsed = ParseJson(reply);
    if (!parsed.ok()) {
      ADD_FAILURE() << "reply is not JSON: " << reply;
      return Json::object();
    }
    const Json& j = parsed.value();
    EXPECT_TRUE(j.is_object() && j.contains("ok") && j["ok"].is_boolean()) << reply;
    if (j.value("ok", false) != true) ADD_FAILURE() << line << " -> " << reply;
    return j;
  }

  // start with a returning player (a Classic best score) unless prefs say otherwise.
  Json Start(Json prefs = Json::object(), const std::string& mode = "Classic") {
    if (!prefs.contains("bestScore")) prefs["bestScore"] = 100;
    return Send(Json{{"cmd", "start"}, {"mode", mode}, {"prefs", prefs}});
  }
  Json Settle() {
    Json r = Send(Json{{"cmd", "settle"}});
    EXPECT_TRUE(r.value("idle", false)) << "the board never came to rest";
    return r;
  }
  Json State() { return Send(Json{{"cmd", "state"}}); }
  Json Prefs() { return Send(Json{{"cmd", "prefs"}})["prefs"]; }
  Json Events() { return Send(Json{{"cmd", "events"}}); }
  std::vector<std::string> ErrorLines() {
    std::vector<std::string> out;
    const Json reply = Send(Json{{"cmd", "log"}});  // held: ranging over a member of a temporary dangles
    for (const Json& l : reply["lines"])
      if (l["error"].get<bool>()) out.push_back(l["text"].get<std::string>());
    return out;
  }

  Driver& driver() { return driver_; }
  Player& player() { return *driver_.app()->game().player; }

  // What the drag input does on a drop: the block now stands at column `to`, the turn starts.
  // (The 0.12 s hand-off of the drag is the input's; the board's turn begins here.)
  void Move(int x, int y, int to) {
    for (const auto& row : player().map->children()) {
      if (RoundHalfEven(row->position().y) != y) continue;
      for (const auto& b : row->children()) {
        if (!b->GetComponent<Shape>() || RoundHalfEven(b->position().x) != x) continue;
        Vec3 p = b->localPosition();
        p.x = static_cast<float>(to);
        b->SetLocalPosition(p);
        player().playgame(true);
        return;
      }
    }
    ADD_FAILURE() << "no block at " << x << "," << y;
  }

  // The saved round's text as the documented form gives it for the board as it stands: rows in
  // child order (top first), blocks in child order, every name from the block's cell.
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
    return SavedRoundText(p.totalscore, p.baselevelscore, p.comboCount, p.level, rows);
  }

 private:
  Driver driver_;
};

inline bool Contains(const Json& list, const std::string& item) {
  for (const Json& e : list)
    if (e == item) return true;
  return false;
}
inline int Count(const Json& list, const std::string& item) {
  int n = 0;
  for (const Json& e : list) n += e == item ? 1 : 0;
  return n;
}

}  // namespace qf::clitest
