#pragma once
// The popup card of the game screen: a centred card over the dark backdrop, filled from the top
// with static lines and label slots, and with its buttons side by side along the bottom. Every
// text wraps and shrinks to fit its line, in every language.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Popup.h"
#include "scenes/HudParts.h"

namespace qf {

inline constexpr float kHudCardWidth = 880;
inline constexpr float kHudCardButtonHeight = 130;

struct HudCard {
  Popup& popup;
  GameObject& card;
  const HudPalette& pal;
  float height;
  float cursor;  // distance from the card's top edge to the next element

  Text& Static(const std::string& text, float size, Color color, float lineHeight);
  Text& Label(float size, Color color, float lineHeight);
  // A row with a pictogram at the left and a label slot beside it ("x 10").
  Text& IconLabel(Symbol symbol, Color symbolColor, float size, float lineHeight);
  // The little video camera of the video offers, with a label slot beside it.
  Text& VideoLabel(float size, float lineHeight);
  // (caption, main action) pairs; the main action is filled, the others outlined.
  void Buttons(const std::vector<std::pair<std::string, bool>>& buttons);
};

HudCard MakeHudCard(GameObject& canvas, const char* name, float height, const HudPalette& pal);
// The hidden layer of a card popup with its centred rounded card of `size`, in the palette's
// panel colours: what every card of the game's screens starts from.
Popup& MakeCardLayer(GameObject& canvas, const std::string& name, Vec2 size, const HudPalette& pal);
std::string HudWord(const char* label);

}  // namespace qf
