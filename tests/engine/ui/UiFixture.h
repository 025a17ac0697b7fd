#pragma once
// An engine scene with a canvas (scaler, popup manager) and the interface pointer installed,
// plus helpers to add interface elements and to press the screen.
#include <string>

#include "engine/EngineFixture.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/PopupManager.h"

namespace qf::test {

struct UiFixture : EngineFixture {
  GameObject* canvas = nullptr;
  PopupManager* popups = nullptr;

  UiFixture() {
    canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<CanvasScaler>();
    popups = &canvas->AddComponent<PopupManager>();
    InstallInterfaceInput(engine);
  }

  // An element centred at (cx, cy) screen pixels of the 1080 x 1920 reference screen.
  GameObject* Element(const std::string& name, float cx, float cy, float w, float h, GameObject* parent = nullptr) {
    GameObject* o = (parent ? parent : canvas)->CreateChild(name);
    auto& rt = o->AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 1};  // top-left of the screen
    rt.anchoredPosition = {cx, -cy};
    rt.sizeDelta = {w, h};
    return o;
  }

  void Pointer(PointerPhase phase, float x, float y) {
    engine.input().Queue({phase, {x, y}});
    Frames(1);
  }
  void Tap(float x, float y) {
    Pointer(PointerPhase::Down, x, y);
    Pointer(PointerPhase::Up, x, y);
  }
};

}  // namespace qf::test
