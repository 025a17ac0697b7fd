#pragma once
// A line of text on the interface, drawn in its rectangle with the given alignment. The size is
// the glyph height in canvas units, so it scales with the canvas and with the element.
#include <string>

#include "engine/ui/UiLayout.h"

namespace qf {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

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
  // A text too long for its box may wrap onto further lines and shrink down to `minFontSize`
  // (0: it keeps its size).
  bool wrap = false;
  float minFontSize = 0;

  // The lines and size it is drawn with in a box of that many canvas units.
  struct Fitted {
    std::string text;  // lines joined by line breaks
    float fontSize = 0;
    bool fits = true;
  };
  Fitted FitIn(float width, float height) const;

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
