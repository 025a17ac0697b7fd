#pragma once
// Decides whether a frame is worth painting: a frame whose draw list equals the one last
// presented would put the same picture on screen again, at the cost of a whole paint. What is
// on screen can also be lost or stale for reasons outside the list (the window was exposed,
// resized or its textures reset); Invalidate says so and the next frame is painted whatever
// it holds.
#include "engine/DrawList.h"

namespace qf {

class RepaintGate {
 public:
  // True when `list` must be painted and presented; the gate then keeps it as the picture on
  // screen (the caller's list is left holding an older frame's commands, to be rebuilt).
  bool Take(DrawList& list) {
    if (!stale_ && list == shown_) return false;
    shown_.Swap(list);
    stale_ = false;
    return true;
  }
  // The picture last presented is no longer the one on screen.
  void Invalidate() { stale_ = true; }
  const DrawList& shown() const { return shown_; }

 private:
  DrawList shown_;
  bool stale_ = true;
};

}  // namespace qf
