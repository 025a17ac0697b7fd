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

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
