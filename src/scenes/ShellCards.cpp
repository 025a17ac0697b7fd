/*
 * Builds popup cards from the top down and holds the parts they share. MakeShellCard makes the
 * popup and returns a ShellCard whose cursor is the distance from the card's top to the next free
 * place. Caption, Slot, Buttons and Switch each put a row there and move the cursor past it, so
 * the order of calls is the layout, and callers choose a card height that fits the sum. Captions
 * get their words from AutoText by label, while slots are filled through the popup's labelSlots.
 * The rating popup is built on the same card, and the toast sets up its own layer.
 */
#include "scenes/ShellCards.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudCard.h"
#include "scenes/look/ShellLooks.h"
#include "ui/AutoText.h"
#include "ui/Feedback.h"

namespace qf {

namespace {
// Kept free at both sides of a card, so a card 880 wide has rows of 760.
constexpr float kMargin = 60;
}

// The cursor counts downwards while y grows upwards, hence the minus sign. The pivot is the row's
// top edge, so the row starts exactly at the cursor.
Text& ShellCard::Caption(const std::string& label, float size, Color color, float lineHeight) {
  GameObject* row = HudRect(card, "Caption", {0.5f, 1}, {0.5f, 1}, {0, -cursor}, {width - 2 * kMargin, lineHeight});
  Text& t = HudText(*row, size, color, TextAlign::Center, true);
  row->AddComponent<AutoText>().label = label;
  cursor += lineHeight;
  return t;
}

Text& ShellCard::Slot(float size, Color color, float lineHeight) {
  // The name is made before the text is added to the list, so the text at index 0 is called
  // "Label1". Labels that a caller pushes by hand count too.
  GameObject* row = HudRect(card, "Label" + std::to_string(popup.labelSlots.size() + 1), {0.5f, 1}, {0.5f, 1},
                            {0, -cursor}, {width - 2 * kMargin, lineHeight});
  Text& t = HudText(*row, size, color, TextAlign::Center, true);
  popup.labelSlots.push_back(&t);
  cursor += lineHeight;
  return t;
}

// Places the buttons side by side in equal widths and returns them in the order given, so callers
// can pick them by index. An empty list makes no button but still moves the cursor.
std::vector<Button*> ShellCard::Buttons(const std::vector<std::pair<std::string, std::string>>& nameAndLabel,
                                        bool firstIsMain, float height) {
  std::vector<Button*> out;
  const float gap = 30;
  const float n = static_cast<float>(nameAndLabel.size());
  const float w = (width - 2 * kMargin - gap * (n - 1)) / n;
  // x is a button's centre, measured from the card's middle. For two buttons in a row of 760, w is
  // 365, so they stand at -197.5 and 197.5.
  float x = -(width - 2 * kMargin) / 2 + w / 2;
  for (std::size_t i = 0; i < nameAndLabel.size(); ++i) {
    const bool main = firstIsMain && i == 0;
    // ShellButton places by the centre, so half the height is taken off to make the button's top
    // meet the cursor.
    Button& b = ShellButton(card, nameAndLabel[i].first, nameAndLabel[i].second, {0.5f, 1},
                            {x, -cursor - height / 2}, {w, height}, main, pal);
    out.push_back(&b);
    x += w + gap;
  }
  cursor += height + 30;
  return out;
}

Toggle& ShellCard::Switch(const std::string& name, const std::string& label) {
  const float h = 120;
  GameObject* row = HudRect(card, name + " Row", {0.5f, 1}, {0.5f, 0.5f}, {0, -cursor - h / 2}, {width - 2 * kMargin, h});
  GameObject* caption = HudSpan(*row, "Caption", {0, 0}, {0.5f, 1});
  HudText(*caption, 46, kHudWhite, TextAlign::Left, true);
  caption->AddComponent<AutoText>().label = label;
  // Measured from the row's right edge, the switch covers 130 to 280 and the state word 0 to 110,
  // which leaves 20 between them.
  GameObject* sw = HudRect(*row, name, {1, 0.5f}, {1, 0.5f}, {-130, 0}, {150, 80});
  auto& toggle = sw->AddComponent<Toggle>();
  GameObject* word = HudRect(*row, "State", {1, 0.5f}, {1, 0.5f}, {0, 0}, {110, 80});
  HudText(*word, 40, pal.soft, TextAlign::Right, true);
  word->AddComponent<ToggleStateText>().toggle = &toggle;
  cursor += h + 10;
  return toggle;
}

Button& ShellCard::CloseCross() {
  // Named after its popup, so that each cross can be found by itself.
  GameObject* obj = HudRect(card, "Close " + popup.name(), {1, 1}, {0.5f, 0.5f}, {-70, -70}, {120, 120});
  auto& b = obj->AddComponent<Button>();
  b.ellipse = true;
  b.color = pal.deep;
  b.outlineColor = pal.panelEdge;
  b.outlineWidth = 4;
  Text& x = HudText(*HudFill(*obj, "Cross"), 60, kHudWhite, TextAlign::Center, true);
  x.text = "×";
  Popup* p = &popup;
  // The handler holds the Popup, because the ShellCard is a short-lived builder that is gone by
  // the time of a click.
  b.onClick = [p] { p->Hide(); };
  return b;
}

ShellCard MakeShellCard(GameObject& canvas, const std::string& name, float width, float height, const HudPalette& pal) {
  Popup& popup = MakeCardLayer(canvas, name, {width, height}, pal);
  popup.queue = false;
  // The cursor starts at 50, the free space above the first row.
  return ShellCard{popup, *popup.card, pal, width, 50};
}

// Makes a pill-shaped button around its centre. A main one is filled with the accent colour and
// has no outline, and any other has a deep face with an accent outline of 5. Captions are set at
// 46 from a height of 120 up, and at 38 below that.
Button& ShellButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor, Vec2 position,
                    Vec2 size, bool main, const HudPalette& pal) {
  GameObject* obj = HudRect(parent, name, anchor, {0.5f, 0.5f}, position, size);
  auto& b = obj->AddComponent<Button>();
  b.radius = size.y / 2;
  b.color = main ? kHudAccent : pal.deep;
  b.outlineColor = main ? Color{0, 0, 0, 0} : kHudAccent;
  b.outlineWidth = main ? 0 : 5;
  GameObject* caption = HudFill(*obj, "Caption");
  HudText(*caption, size.y >= 120 ? 46 : 38, main ? kHudInk : kHudWhite, TextAlign::Center, true);
  caption->AddComponent<AutoText>().label = label;
  return b;
}

void BuildFeedbackPopup(GameObject& canvas, const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, "Feedback", 880, 620, pal);
  c.Caption("RateTitle", 64, kHudGold, 110);
  c.Caption("RateAsk", 40, kHudWhite, 90);
  auto& fb = c.popup.gameObject().AddComponent<Feedback>();
  fb.uiPopup = &c.popup;
  const float star = 130;
  // Five stars of 130 with four gaps of 14 make 706, which fits in the card's 760. The last star
  // starts at 4 * 144 = 576.
  GameObject* stars = HudRect(c.card, "Stars", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor}, {5 * star + 4 * 14, star});
  for (int i = 0; i < 5; ++i) {
    GameObject* s = HudRect(*stars, "SetStar " + std::to_string(i + 1), {0, 0.5f}, {0, 0.5f},
                            {static_cast<float>(i) * (star + 14), 0}, {star, star});
    auto& b = s->AddComponent<Button>();
    b.color = {0, 0, 0, 0};
    // The index is captured by value, and one is added so that the stars count from 1 to 5. `fb`
    // refers to the component on the popup, which outlives this function.
    b.onClick = [&fb, i] { fb.SetStar(i + 1); };
    auto& img = HudFill(*s, "Star")->AddComponent<UiImage>();
    img.color = {0, 0, 0, 0};
    img.symbol = Symbol::Star;
    img.symbolInset = 0.06f;
    img.symbolColor = fb.unRateColor;
    // Pushed from left to right, so the image at index i belongs to star i + 1.
    fb.starImages.push_back(&img);
  }
  c.Gap(star + 50);
  Button* submit = c.Buttons({{"FeedBack", "Submit"}}, true).front();
  submit->interactable = false;  // until a star is chosen
  submit->onClick = [&fb] { fb.FeedBack(); };
  // Feedback is given the submit button so that it can enable it later.
  fb.button = submit;
  c.CloseCross();
}

// Builds the toast without a ShellCard: it is not modal, hides by itself after 1.8 seconds, and
// has neither button nor cross.
void BuildToastPopup(GameObject& canvas, float centreY) {
  GameObject* layer = HudFill(canvas, "Toast");
  auto& popup = layer->AddComponent<Popup>();
  popup.queue = false;
  popup.modal = false;
  popup.autoHideSeconds = 1.8;
  GameObject* card = HudRect(*layer, "Card", {0.5f, 0}, {0.5f, 0}, {0, centreY}, {820, 120});
  auto& face = card->AddComponent<UiImage>();
  face.color = Color{0.08f, 0.09f, 0.14f, 0.9f};
  face.radius = 60;
  popup.card = card;
  Text& t = HudText(*HudFill(*card, "Label1", 20), 40, kHudWhite, TextAlign::Center, true);
  // The single text is slot 0 and has the name ShellCard::Slot would give it, so it is reached
  // like a label of any card.
  popup.labelSlots.push_back(&t);
  layer->SetActive(false);
}

}  // namespace qf
