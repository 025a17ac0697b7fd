#pragma once
// Cards of the shell's popups (settings, rating, toast, language, unlocks, pause panel): a
// centred card over the dark backdrop, laid out top to bottom. Every caption is a label of the
// language table shown through AutoText, so a change of language re-labels it at once; every
// control is named after the operation it runs, so tools can find it by that name.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "scenes/HudParts.h"

namespace qf {

class Button;
class Popup;
class Toggle;

struct ShellCard {
  Popup& popup;
  GameObject& card;
  HudPalette pal;
  float width;
  float cursor;  // distance from the card's top edge to the next row

  // A line of words: `label` from the table.
  Text& Caption(const std::string& label, float size, Color color, float lineHeight);
  // A label slot the code fills.
  Text& Slot(float size, Color color, float lineHeight);
  // A row of buttons across the card at the cursor; the first of `main` is filled.
  std::vector<Button*> Buttons(const std::vector<std::pair<std::string, std::string>>& nameAndLabel, bool firstIsMain,
                               float height = 130);
  // A switch with its caption at the left and its on/off word at the right.
  Toggle& Switch(const std::string& name, const std::string& label);
  // The close cross at the top right; it only hides the popup.
  Button& CloseCross();
  void Gap(float h) { cursor += h; }
};

ShellCard MakeShellCard(GameObject& canvas, const std::string& name, float width, float height, const HudPalette& pal);

// A pill button named `name` with the label's text, at an anchored position.
Button& ShellButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 position,
                    Vec2 size, bool main, const HudPalette& pal);

// The popups both the menu and the game screen carry: "Feedback" (rating) and "Toast".
void BuildFeedbackPopup(GameObject& canvas, const HudPalette& pal);
// `centreY` is the card's centre above the canvas's bottom edge.
void BuildToastPopup(GameObject& canvas, float centreY = 360);

}  // namespace qf
