#pragma once
// A real game scene on simulated time, and the means to read its draw list: the whole frame
// through BuildDrawList and the scene's camera, or one object's own renderers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "board/Player.h"
#include "data/GameConfig.h"
#include "data/SingletonScriptable.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "board/Shape.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "scenes/GameApp.h"
#include "scenes/look/LookGeometry.h"

namespace qf::test {

// The reference layout: 1080 x 1920, camera at (4, 4.45) showing 2 x 8.54 cells of height.
inline constexpr float kRefCell = 1920.f / (2.f * 8.54f);
inline float RefScreenX(float worldX) { return 540.f + (worldX - 4.f) * kRefCell; }
inline float RefScreenY(float worldY) { return 960.f - (worldY - 4.45f) * kRefCell; }
// Cells [col, col + len) of row `row`, in reference pixels.
inline Box RefCells(float col, float row, float len) {
  return {RefScreenX(col), RefScreenY(row + 1.f), len * kRefCell, kRefCell};
}

inline Box BoundsOf(const std::vector<DrawCmd>& cmds) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const DrawCmd& c : cmds) {
    const float ax = c.kind == DrawCmd::Kind::Line ? std::fmin(c.x, c.x + c.w) : c.x;
    const float ay = c.kind == DrawCmd::Kind::Line ? std::fmin(c.y, c.y + c.h) : c.y;
    x0 = std::fmin(x0, ax);
    y0 = std::fmin(y0, ay);
    x1 = std::fmax(x1, ax + std::fabs(c.w));
    y1 = std::fmax(y1, ay + std::fabs(c.h));
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

inline bool SameCmd(const DrawCmd& a, const DrawCmd& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.radius == b.radius &&
         a.stroke == b.stroke && a.color == b.color && a.color2 == b.color2 && a.symbol == b.symbol &&
         a.text == b.text;
}

// What `after` holds beyond `before`, when it differs by one inserted run: [first, last).
struct Inserted {
  std::size_t first = 0, last = 0;
  std::vector<DrawCmd> cmds;
};
inline Inserted InsertedRun(const DrawList& before, const DrawList& after) {
  const auto& a = before.commands();
  const auto& b = after.commands();
  Inserted r;
  std::size_t p = 0;
  while (p < a.size() && p < b.size() && SameCmd(a[p], b[p])) ++p;
  std::size_t s = 0;
  while (s < a.size() - p && s < b.size() - p && SameCmd(a[a.size() - 1 - s], b[b.size() - 1 - s])) ++s;
  r.first = p;
  r.last = b.size() - s;
  r.cmds.assign(b.begin() + static_cast<std::ptrdiff_t>(r.first), b.begin() + static_cast<std::ptrdiff_t>(r.last));
  return r;
}

inline bool IsRingOf(const DrawCmd& c, float strokePx) {
  return c.kind == DrawCmd::Kind::RoundedRect && std::fabs(c.stroke - strokePx) < 0.01f;
}

struct LookFixture : ::testing::Test, RecordingPlatform {
  MemoryPreferenceStore prefs;
  Log log;
  ManualClock clock{0, 60};
  GameConfig config = GameConfig::Defaults();
  std::unique_ptr<GameApp> app;

  void TearDown() override {
    app.reset();
    SingletonScriptableLog::SetLog(nullptr);
  }

  // A returning player (no tutorial). Classic starts its round with the first frame; Rush and
  // Move are left waiting for their rule popup unless `startRound`, so their board stays empty.
  void Enter(Mode mode, bool startRound = false) {
    prefs.SetInt("bestScore", 100);
    app = std::make_unique<GameApp>(clock, prefs, platform, log, config);
    app->LoadStartup();
    app->EnterGame(mode);
    if (startRound) app->StartRound();
    Frames(1);
  }

  Engine& engine() { return app->engine(); }
  Scene& scene() { return *engine().scene(); }
  const GameSceneRefs& refs() { return app->game(); }
  Player& player() { return *refs().player; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine().RunFrame();
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  RenderContext Context() {
    RenderContext ctx;
    ctx.camera = scene().FindObjectOfType<Camera>();
    ctx.screenWidth = static_cast<float>(engine().screenWidth());
    ctx.screenHeight = static_cast<float>(engine().screenHeight());
    return ctx;
  }
  DrawList Draw() {
    DrawList out;
    BuildDrawList(scene(), Context(), out);
    return out;
  }
  // Only this object's renderers, in component order.
  std::vector<DrawCmd> EmitOf(const GameObject& obj) {
    DrawList out;
    const RenderContext ctx = Context();
    for (const auto& c : obj.components())
      if (const auto* r = dynamic_cast<const Renderer*>(c.get())) r->Emit(out, ctx);
    return out.commands();
  }

  // A clone of theme `theme`'s block of that colour and length, standing at (col, row) under a
  // holder of its own, so the board's rules never touch it.
  GameObject* PlaceBlock(int theme, ShapeColor color, int len, float col, float row) {
    const BlockTheme& t = player().blockThemeRepo.at(static_cast<std::size_t>(theme));
    const GameObject* tmpl = nullptr;
    if (color == ShapeColor::Flash) {
      tmpl = t.flashBlock.at(static_cast<std::size_t>(len - 1));
    } else {
      for (const GameObject* g : t.BlocksOfLength(len))
        if (g->GetComponent<Shape>()->color == color) tmpl = g;
    }
    if (!tmpl) {
      ADD_FAILURE() << "no template for that colour and length";
      return nullptr;
    }
    if (!holder) holder = scene().CreateObject("look-test-holder");
    GameObject* b = engine().Instantiate(*tmpl, holder);
    b->SetPosition({col, row, 0});
    return b;
  }
  GameObject* holder = nullptr;
};

}  // namespace qf::test
