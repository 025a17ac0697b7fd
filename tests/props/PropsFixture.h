#pragma once
// Prop scenarios: a round put on screen through a saved Classic round with the inventory the
// test needs, the prop buttons and pages pressed where the player would press them, and blocks
// pressed through the pointer.
#include <string>

#include "support/DriverFixture.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiLayout.h"
#include "props/Lightning.h"
#include "props/PropsManager.h"
#include "ui/PropIndicator.h"

namespace qf::test {

struct Stock {
  int highestLevel = 20;
  int flash = 3;
  int sameColor = 3;
  int hammer = 3;
  int diamond = 100;
};

class PropsRound : public DriverSession {
 public:
  void Begin(const Board& board, int score, int level, Stock stock = {}, const char* mode = "Classic") {
    Send(Json{{"cmd", "start"},
              {"mode", mode},
              {"now", "12/23/2026 10:00:00"},
              {"prefs", Json{{"bestScore", 100},
                             {"highestLevel", stock.highestLevel},
                             {"flash", stock.flash},
                             {"sameColor", stock.sameColor},
                             {"hammer", stock.hammer},
                             {"diamond", stock.diamond},
                             {"classicProgress", SavedRound(board, score, level)}}}});
    ASSERT_TRUE(Settle());
    // Blocks start their idle animations up to a second after they appear; let them, so that
    // what a prop plays on them is not overwritten by that first idle start.
    Advance(1.0);
  }

  PropsManager& props() { return *engine().FindObjectOfType<PropsManager>(); }
  Inventory& inventory() { return *MasterManager::Inventory(); }

  // A press and release on the centre of an interface element, through the pointer.
  void TapUi(const std::string& name) {
    GameObject* obj = engine().scene()->Find(name);
    ASSERT_NE(obj, nullptr) << name;
    const Vec2 screen = Place(*obj, InterfaceRenderContext(engine())).rect.Center();
    const Vec2 world = engine().input().MainCamera()->ScreenToWorld(screen);
    Pointer("down", world.x, world.y);
    Frames(1);
    Pointer("up", world.x, world.y);
    Frames(1);
  }

  // A press on the block whose first cell is at (x, y), held for one frame.
  void PressBlock(int x, int y) {
    GameObject* b = BlockAt(x, y);
    ASSERT_NE(b, nullptr) << "no block at " << x << ", " << y;
    const float len = static_cast<float>(b->GetComponent<Shape>()->len);
    Pointer("down", static_cast<float>(x) + len / 2.f, static_cast<float>(y) + 0.5f);
    Frames(1);
    Pointer("up", static_cast<float>(x) + len / 2.f, static_cast<float>(y) + 0.5f);
    Frames(1);
  }

  bool Shown(const char* popupName) {
    const Popup* p = FindPopup(popupName);
    return p && p->visible();
  }
  bool PreparationShown() {
    const GameObject* page = engine().scene()->Find(node::kPropPreparing);
    return page && page->activeSelf();
  }
  int Bolts() { return static_cast<int>(engine().FindObjectsOfType<Lightning>().size()); }
};

// "x:len:colour" of every block of row y of a state reply, left to right.
inline std::vector<std::string> RowText(const Json& state, std::size_t y) {
  std::vector<std::string> out;
  if (y >= state["rows"].size()) return out;
  for (const Json& b : state["rows"][y])
    out.push_back(std::to_string(b["x"].get<int>()) + ":" + std::to_string(b["len"].get<int>()) + ":" +
                  b["color"].get<std::string>());
  return out;
}

}  // namespace qf::test
