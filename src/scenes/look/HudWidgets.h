#pragma once
// Small behaviours of the game screen's look: texts that follow a value or a label, and the
// glow and burst effects of the prop buttons. They animate from engine time only.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Time.h"
#include "engine/ui/UiLayout.h"

namespace qf {

class Text;

// Copies a value into the Text on the same object every frame (the Rush timer, the moves left).
class HudTextBinding : public ComponentT<HudTextBinding> {
 public:
  std::function<std::string()> source;

 protected:
  void Update() override;
};

// Shows a label of the language table in the Text on the same object.
class HudCaption : public ComponentT<HudCaption> {
 public:
  std::string label;

 protected:
  void Start() override;
};

// A ring that breathes around an armed prop button.
class HudGlow : public UiRendererT<HudGlow> {
 public:
  Color color{1, 0.83f, 0.31f, 1};
  float width = 8;  // canvas units

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// A ring that bursts out of a prop button that has just opened up, or a sparkle at its centre.
class HudBurst : public UiRendererT<HudBurst> {
 public:
  bool sparkle = false;
  Color color{1, 0.83f, 0.31f, 1};
  double seconds = 0.9;

  void Emit(DrawList& out, const RenderContext& ctx) const override;

 protected:
  void OnEnable() override;

 private:
  Ticks born_ = 0;
};

}  // namespace qf
