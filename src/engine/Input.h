#pragma once
// Pointer input: the front end queues pointer events (mouse and touch are one pointer); at the
// start of each frame they are applied in order. A press goes to the interface first and, if
// nothing there takes it, to the topmost world collider under the pointer; the release goes to
// whatever took the press.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace qf {

class Engine;
class Camera;

enum class PointerPhase { Down, Move, Up };

// Far beyond any screen, yet small enough that sums and roundings of it stay exact and in
// range for every type the game converts a position to. A pointer point is kept within it.
inline constexpr double kPointerWorldLimit = 1.0e6;
// A world point brought into that range: each coordinate clamped, NaN taken as 0.
Vec2 SaneWorldPoint(double x, double y);

struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  Vec2 screen{};  // pixels from the top-left, y down
};

class Input {
 public:
  explicit Input(Engine& engine) : engine_(&engine) {}

  void Queue(PointerEvent e) { queue_.push_back(e); }
  bool HasQueued() const { return !queue_.empty(); }

  // Primary button state of this frame.
  bool GetMouseButtonDown() const { return downThisFrame_; }
  bool GetMouseButton() const { return held_; }
  bool GetMouseButtonUp() const { return upThisFrame_; }
  Vec2 mousePosition() const { return position_; }
  // The pointer's world point through the main camera (the scene's first Camera), within
  // kPointerWorldLimit of the origin whatever the screen position.
  Vec2 PointerWorld() const;
  Camera* MainCamera() const;

  // The interface layer: returns true when it took the event (a press on a button, a popup's
  // backdrop). Set by the UI kit.
  void SetInterfaceHandler(std::function<bool(const PointerEvent&)> handler) { ui_ = std::move(handler); }

  // Engine-facing: applies this frame's events.
  void Process();

 private:
  void PressWorld();
  void ReleaseWorld();
  Engine* engine_;
  std::vector<PointerEvent> queue_;
  std::function<bool(const PointerEvent&)> ui_;
  Vec2 position_{};
  bool held_ = false;
  bool downThisFrame_ = false;
  bool upThisFrame_ = false;
  std::uint64_t pressedObject_ = 0;  // the world object that took the press
  bool pressedByInterface_ = false;
};

}  // namespace qf
