#pragma once
// Plays Classic on its own, through the same pointer events a player's finger makes, so the
// benchmarks can run a long session without a person: whenever the board is idle it picks a
// block that has room to slide and drags it there over a few frames. Whatever card comes up
// (an offer, the rating card, the round's end, the results, the pause panel) it answers as a
// player in a hurry would: the close cross, else the first button; on the menu it presses
// Play, so a long session is one round after another.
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
  int cardsAnswered() const { return answers_; }

 private:
  std::uint32_t Next();  // xorshift: the same seed plays the same game
  bool PlanMove(GameApp& app);
  // A card or the menu is in the way: plans one press on what moves the session on (or nothing,
  // while a card still grows in) and says true.
  bool PlanAnswer(GameApp& app);
  void PlanPress(Vec2 screen);

  std::uint32_t state_;
  std::vector<PointerEvent> pending_;  // screen points, one per frame
  int moves_ = 0;
  int answers_ = 0;
  int waitFrames_ = 0;  // after a press, for the screen to answer it
};

}  // namespace qf
