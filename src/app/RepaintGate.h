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
  // screen, and the caller's list is left holding the picture that was on screen until now
  // (what a repaint of the changes compares with), to be rebuilt for the next frame.
  bool Take(DrawList& list) {
    if (!stale_ && list == shown_) return false;
    shown_.Swap(list);
    whole_ = stale_;
    stale_ = false;
    return true;
  }
  // Whether the frame last taken must be painted whole: nothing on screen can be kept.
  bool whole() const { return whole_; }
  // The picture last presented is no longer the one on screen.
  void Invalidate() { stale_ = true; }
  const DrawList& shown() const { return shown_; }

 private:
  DrawList shown_;
  bool stale_ = true;
  bool whole_ = true;
};

}  // namespace qf
