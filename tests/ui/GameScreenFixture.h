#pragma once
// The real game screen on simulated time: the services over an in-memory store, the game scene
// with its board and HUD, and a pointer that drags blocks the way a finger does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/Player.h"
#include "data/GameConfig.h"
#include "data/SingletonScriptable.h"
#include "engine/Camera.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "scenes/GameApp.h"
#include "ui/ClassicUiController.h"

namespace qf::test {

struct GameScreenFixture : ::testing::Test, RecordingPlatform {
  ManualClock clock{*ParseDateTime("12/23/2026 10:00:00"), 60};
  MemoryPreferenceStore prefs;
  Log log;
  std::unique_ptr<GameApp> app;

  void TearDown() override {
    app.reset();
    SingletonScriptableLog::SetLog(nullptr);
  }

  // Builds the game scene in `mode` for a returning player (no tutorial) without running a
  // frame, so a test may wire extra widgets before the screen starts.
  void Enter(Mode mode = Mode::Classic) {
    if (!prefs.HasKey("bestScore")) prefs.SetInt("bestScore", 100);
    app = std::make_unique<GameApp>(clock, prefs, platform, log, GameConfig::Defaults());
    app->LoadStartup();
    app->EnterGame(mode);
  }
  // Enter, then the rule popup's confirmation in Rush and Move, and the first frame.
  void Begin(Mode mode = Mode::Classic) {
    Enter(mode);
    if (mode != Mode::Classic) app->StartRound();
    Frames(1);
  }

  Engine& engine() { return app->engine(); }
  Scene& scene() { return *engine().scene(); }
  ClassicUiController& ui() { return *app->game().ui; }
  Player& player() { return *app->game().player; }
  Popup* popup(const std::string& name) { return FindPopup(scene(), name); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine().RunFrame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  void PointerAt(PointerPhase phase, float worldX, float worldY) {
    const Vec2 screen = engine().input().MainCamera()->WorldToScreen({worldX, worldY});
    engine().input().Queue({phase, screen});
    Frames(1);
  }
  // Slides the block whose first cell is (x, y) to column `to`, as a finger would.
  void Drag(int x, int y, int len, int to) {
    const float startX = static_cast<float>(x) + static_cast<float>(len) / 2.f;
    const float py = static_cast<float>(y) + 0.5f;
    PointerAt(PointerPhase::Down, startX, py);
    for (int i = 1; i <= 6; ++i) PointerAt(PointerPhase::Move, startX + static_cast<float>(to - x) * i / 6.f, py);
    PointerAt(PointerPhase::Up, startX + static_cast<float>(to - x), py);
  }
};

// A saved Classic round with two rows that one move completes together: pulling the single
// block of row 1 from column 6 to 7 drops it into row 0's last gap, and the pair above it falls
// into row 1's. Two rows in one pass make a combo of 2.
inline std::string TwoRowComboRound(int totalscore) {
  auto block = [](int row, int x, int len, const char* color) {
    return "{\"parenty\":" + std::to_string(row) + ",\"blockx\":" + std::to_string(x) +
           ",\"blocky\":" + std::to_string(row) + ",\"lenth\":" + std::to_string(len) + ",\"color\":\"" + color +
           "\",\"blockname\":\"b\",\"gitfactive\":false}";
  };
  return "{\"totalscore\":" + std::to_string(totalscore) +
         ",\"baselevelscore\":10,\"comboCount\":0,\"level\":1,\"mapdict\":{\"2\":[" + block(2, 6, 2, "Red") +
         "],\"1\":[" + block(1, 0, 4, "Green") + "," + block(1, 4, 2, "Blue") + "," + block(1, 6, 1, "Pink") +
         "],\"0\":[" + block(0, 0, 4, "Yellow") + "," + block(0, 4, 3, "Blue") + "]}}";
}

}  // namespace qf::test
