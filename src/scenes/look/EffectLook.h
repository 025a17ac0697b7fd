#pragma once
// The board's short-lived effects. Each clone remembers when it appeared (its OnEnable) and
// animates from engine time since then, so the effect plays the same on every run.
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace qf {

class TimedLook : public Renderer {
 public:
  // Seconds since the effect appeared.
  double age() const;

 protected:
  void OnEnable() override;

 private:
  Ticks bornAt_ = 0;
};

template <class Derived>
class TimedLookT : public TimedLook {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// A cleared row ("blockRowStar", standing at the middle of the row's bottom edge): a white bar
// sweeps across the row, then a few sparkles rise from it.
class RowClearLook : public TimedLookT<RowClearLook> {
 public:
  RowClearLook() { layer = RenderLayer::WorldFront; }
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// A combo ("boomStar", tweened up from the cleared row): a star burst climbing with it.
class ComboBurstLook : public TimedLookT<ComboBurstLook> {
 public:
  ComboBurstLook() {
    layer = RenderLayer::WorldFront;
    order = 10;
  }
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
