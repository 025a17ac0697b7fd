#pragma once
// Plays Classic on its own, through the same pointer events a player's finger makes, so the
// benchmarks can run a long session without a person: whenever the board is idle it picks a
// block that has room to slide and drags it there over a few frames.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Input.h"

namespace qf {

class GameApp;

class AutoPlayer {
 public:
  explicit AutoPlayer(std::uint32_t seed) : state_(seed ? seed : 1) {}

  // Queues this frame's pointer event, if any, into the app's input. Call before each frame.
  void Step(GameApp& app);
  int movesStarted() const { return moves_; }

 private:
  std::uint32_t Next();  // xorshift: the same seed plays the same game
  bool PlanMove(GameApp& app);

  std::uint32_t state_;
  std::vector<PointerEvent> pending_;  // screen points, one per frame
  int moves_ = 0;
};

}  // namespace qf
