#pragma once
// A text on the interface, drawn in its rectangle with the given alignment. The size is the glyph
// height in canvas units, so it scales with the canvas and with the element.
//
// Every text keeps to one layout rule: it wraps onto further lines, then shrinks, until it fits
// the box its screen gives it, and that box never reaches past the card of the popup it sits on
// nor past the picture. Screens set the box and the size; they never fit texts by hand.
#include <string>

#include "engine/ui/UiLayout.h"

namespace qf {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// How far a text may shrink when its screen says nothing: a little over half its size stays
// readable on a phone.
inline constexpr float kTextShrinkFloor = 0.6f;

class Text : public UiRendererT<Text> {
 public:
  std::string text;
  float fontSize = 40;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  bool bold = false;
  // A soft drop shadow keeps light text readable over busy backgrounds; none while transparent.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -4};  // canvas units, y up
  // Words move onto further lines before the size shrinks; a number or a name that must stay on
  // one line clears `wrap` and only shrinks. The size never goes below `minFontSize`
  // (0: kTextShrinkFloor of the size).
  bool wrap = true;
  float minFontSize = 0;

  // The lines and size it is drawn with in a box of that many canvas units.
  struct Fitted {
    std::string text;  // lines joined by line breaks
    float fontSize = 0;
    bool fits = true;
  };
  Fitted FitIn(float width, float height) const;

  // Where it is drawn on the screen: its box (its rectangle cut to its card, and to the picture
  // when it is larger than the picture),
  // the fitted lines in pixels and the rectangle the glyphs cover, by the face's metrics.
  struct Laid {
    ScreenRect box;
    ScreenRect glyphs;
    Fitted fitted;
    float fontPx = 0;
    float alpha = 0;
    float scale = 0;
  };
  Laid Layout(const RenderContext& ctx) const;

  void Emit(DrawList& out, const RenderContext& ctx) const override;

 private:
  // Most texts are laid out in the same box, frame after frame: the last fit is kept.
  struct FitKey {
    std::string text;
    float fontSize = 0, minFontSize = 0, width = 0, height = 0;
    bool wrap = false;
    bool operator==(const FitKey&) const = default;
  };
  mutable FitKey lastKey_;
  mutable Fitted lastFit_;
  mutable bool hasLastFit_ = false;
};

}  // namespace qf
