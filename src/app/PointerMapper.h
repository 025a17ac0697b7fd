#pragma once
// Mouse and touch become the game's single pointer here and nowhere else. One source at a time:
// the first press (left mouse button or first finger) owns the pointer until it is released;
// SDL's mouse events synthesised from touch, and touch events synthesised from the mouse, are
// ignored, so a tap reaches the game once. Window points are turned into output pixels
// (high-DPI) and then through the letterbox into logical screen pixels.
#include <SDL.h>

#include <optional>

#include "engine/Input.h"
#include "engine/Letterbox.h"

namespace qf {

class PointerMapper {
 public:
  // `box` in output pixels; the window is `windowW` x `windowH` points and its drawable
  // `outputW` x `outputH` pixels.
  void SetView(const Letterbox& box, int windowW, int windowH, int outputW, int outputH);

  // The game's pointer event for an SDL event, if it is one. A press on the bars outside the
  // picture is not the game's, and neither is anything it leads to.
  std::optional<PointerEvent> Map(const SDL_Event& e);

  bool pressed() const { return source_ != Source::None; }
  const Letterbox& box() const { return box_; }

 private:
  enum class Source { None, Mouse, Finger };
  Vec2 FromWindowPoint(float x, float y) const;
  Vec2 FromNormalised(float x, float y) const;

  Letterbox box_ = Letterbox::Fit(1080, 1920, 1080, 1920);
  float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
  float outputW_ = 1080, outputH_ = 1920;
  Source source_ = Source::None;
  SDL_FingerID finger_ = 0;
};

}  // namespace qf
