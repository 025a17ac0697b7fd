#pragma once
// A game scene on simulated time, with the board component reachable directly, and a way to
// lay out an exact board from the theme's own templates. Boards are written bottom row first,
// which is how one reads them; the rows go under `map` top row first, as the game keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/Player.h"
#include "core/ShapeColor.h"
#include "data/GameConfig.h"
#include "data/SingletonScriptable.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "board/Shape.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "scenes/GameApp.h"

namespace qf::boardtest {

struct Cell {
  int x;
  int len;
  ShapeColor color = ShapeColor::Green;
  bool gift = false;
};
using RowLayout = std::vector<Cell>;
using BoardLayout = std::vector<RowLayout>;  // index = row y, bottom row first

// What a block looks like from outside: where it stands and what it is.
struct SeenBlock {
  int x;
  int len;
  ShapeColor color;
  bool operator==(const SeenBlock&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const SeenBlock& b) {
  return os << "{x " << b.x << " len " << b.len << " " << ShapeColorName(b.color) << "}";
}

inline std::int64_t TestNow() { return *ParseDateTime("12/23/2026 10:00:00"); }

struct BoardFixture : ::testing::Test, RecordingPlatform {
  ManualClock clock{TestNow(), 60};
  MemoryPreferenceStore prefs;
  Log log;
  GameConfig config = GameConfig::Defaults();
  std::unique_ptr<GameApp> app;

  void TearDown() override {
    app.reset();
    SingletonScriptableLog::SetLog(nullptr);
  }

  // A returning player (a Classic best score, so no tutorial) in `mode`, one frame in.
  void Begin(Mode mode = Mode::Classic) {
    if (!prefs.HasKey("bestScore")) prefs.SetInt("bestScore", 100);
    app = std::make_unique<GameApp>(clock, prefs, platform, log, config);
    app->LoadStartup();
    app->EnterGame(mode);
    if (mode != Mode::Classic) app->StartRound();
    Frames(1);
  }

  Engine& engine() { return app->engine(); }
  Player& player() { return *app->game().player; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine().RunFrame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Frames until the board has nothing left to do; false if it never got there.
  bool Settle(double timeout = 30) {
    for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
      if (player().IsIdle()) return true;
      engine().RunFrame();
    }
    return player().IsIdle();
  }

  // Replaces the board by `layout`. The old rows leave `map` at once (their destruction follows
  // at the end of the next frame), so the new board is the only one the board code sees.
  void SetBoard(const BoardLayout& layout) {
    Player& p = player();
    std::vector<GameObject*> old;
    for (const auto& r : p.map->children()) old.push_back(r.get());
    for (GameObject* r : old) {
      r->SetParent(nullptr, true);
      engine().Destroy(r);
    }
    for (int y = static_cast<int>(layout.size()) - 1; y >= 0; --y) {
      GameObject* row = engine().scene()->CreateObject();
      row->SetLocalPosition({0, static_cast<float>(y), 0});
      row->SetParent(p.map, true);
      for (const Cell& c : layout[static_cast<std::size_t>(y)]) AddBlock(row, c);
    }
  }

  GameObject* AddBlock(GameObject* row, const Cell& c) {
    const BlockTheme& theme = player().blockTheme;
    const GameObject* tmpl = c.color == ShapeColor::Flash
                                 ? theme.flashBlock.at(static_cast<std::size_t>(c.len - 1))
                                 : theme.BlocksOfLength(c.len).at(static_cast<std::size_t>(c.color));
    GameObject* block = engine().Instantiate(*tmpl, row);
    block->SetActive(true);
    block->SetLocalPosition({static_cast<float>(c.x), 0, 0});
    if (c.gift) block->FindChild("gift")->SetActive(true);
    return block;
  }

  // The row standing at y (rounded), or nullptr.
  GameObject* RowAt(int y) {
    for (const auto& r : player().map->children())
      if (RoundHalfEven(r->position().y) == y) return r.get();
    return nullptr;
  }
  GameObject* BlockAt(int x, int y) {
    GameObject* row = RowAt(y);
    if (!row) return nullptr;
    for (const auto& b : row->children())
      if (b->GetComponent<Shape>() && RoundHalfEven(b->position().x) == x) return b.get();
    return nullptr;
  }

  // The board as it stands, bottom row first, each row's blocks by x.
  std::vector<std::vector<SeenBlock>> Board() {
    std::vector<const GameObject*> rows;
    for (const auto& r : player().map->children())
      if (!r->destroyRequested()) rows.push_back(r.get());
    std::sort(rows.begin(), rows.end(),
              [](const GameObject* a, const GameObject* b) { return a->position().y < b->position().y; });
    std::vector<std::vector<SeenBlock>> out;
    for (const GameObject* r : rows) {
      std::vector<SeenBlock> blocks;
      for (const auto& b : r->children())
        if (const Shape* s = b->GetComponent<Shape>(); s && !b->destroyRequested())
          blocks.push_back({RoundHalfEven(b->position().x), s->len, s->color});
      std::sort(blocks.begin(), blocks.end(), [](const SeenBlock& a, const SeenBlock& b) { return a.x < b.x; });
      out.push_back(std::move(blocks));
    }
    return out;
  }

  // A row descriptor (0 = gap, L = block of L cells) as the blocks it makes, colours ignored.
  static std::vector<std::pair<int, int>> Layout(const std::vector<int>& descriptor) {
    std::vector<std::pair<int, int>> out;
    int x = 0;
    for (int v : descriptor) {
      if (v > 0) out.emplace_back(x, v);
      x += v == 0 ? 1 : v;
    }
    return out;
  }
  static std::vector<std::pair<int, int>> Layout(const std::vector<SeenBlock>& row) {
    std::vector<std::pair<int, int>> out;
    for (const auto& b : row) out.emplace_back(b.x, b.len);
    return out;
  }

  std::vector<std::string> InfoLinesSince(std::size_t from) const {
    std::vector<std::string> out;
    const auto& lines = log.Lines();
    for (std::size_t i = from; i < lines.size(); ++i) out.push_back((lines[i].error ? "E " : "I ") + lines[i].text);
    return out;
  }
};

}  // namespace qf::boardtest
