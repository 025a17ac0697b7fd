/*
 * Turns SDL mouse and finger events into pointer events in the letterbox's logical coordinates.
 * Map first checks an event against source_, which records who holds the pointer, then scales its
 * position to output pixels and lets the letterbox convert that. An accepted press sets source_
 * and the matching release clears it, so a move or release without an accepted press yields
 * nothing. Positions are scaled with the sizes last given to SetView.
 */
#include "app/PointerMapper.h"

#include <algorithm>

namespace qf {

void PointerMapper::SetView(const Letterbox& box, int windowW, int windowH, int outputW, int outputH) {
  box_ = box;
  // Sizes are raised to at least 1, so a zero-sized window cannot divide by zero. A window 800
  // points wide with a 1600-pixel output gives 2, and a click at x = 100 lands on pixel 200.
  pixelsPerPointX_ = static_cast<float>(std::max(1, outputW)) / static_cast<float>(std::max(1, windowW));
  pixelsPerPointY_ = static_cast<float>(std::max(1, outputH)) / static_cast<float>(std::max(1, windowH));
  outputW_ = static_cast<float>(std::max(1, outputW));
  outputH_ = static_cast<float>(std::max(1, outputH));
}

Vec2 PointerMapper::FromWindowPoint(float x, float y) const {
  return {x * pixelsPerPointX_, y * pixelsPerPointY_};
}

Vec2 PointerMapper::FromNormalised(float x, float y) const { return {x * outputW_, y * outputH_}; }

std::optional<PointerEvent> PointerMapper::Map(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      if (source_ != Source::None) return std::nullopt;
      const Vec2 px = FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // Tested before source_ is claimed: a press on the bars leaves it at None, so the moves and
      // release that follow are dropped too.
      if (!box_.InsideLogical(px)) return std::nullopt;
      source_ = Source::Mouse;
      return PointerEvent{PointerPhase::Down, box_.WindowToLogical(px)};
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return std::nullopt;
      const Vec2 px = FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      // No inside test here or on release, so a drag that leaves the picture keeps reporting and
      // still ends with an Up.
      return PointerEvent{PointerPhase::Move, box_.WindowToLogical(px)};
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      if (source_ != Source::Mouse) return std::nullopt;
      source_ = Source::None;
      const Vec2 px = FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return PointerEvent{PointerPhase::Up, box_.WindowToLogical(px)};
    }
    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::None) return std::nullopt;
      const Vec2 px = FromNormalised(e.tfinger.x, e.tfinger.y);
      if (!box_.InsideLogical(px)) return std::nullopt;
      source_ = Source::Finger;
      finger_ = e.tfinger.fingerId;
      return PointerEvent{PointerPhase::Down, box_.WindowToLogical(px)};
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // finger_ counts only while source_ is Finger; a second finger's moves and release fail this
      // test and cannot end the first one's press.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::Finger || e.tfinger.fingerId != finger_)
        return std::nullopt;
      const Vec2 px = FromNormalised(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERUP) {
        source_ = Source::None;
        return PointerEvent{PointerPhase::Up, box_.WindowToLogical(px)};
      }
      return PointerEvent{PointerPhase::Move, box_.WindowToLogical(px)};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace qf
