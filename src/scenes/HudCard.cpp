/*
 * Builds popup cards piece by piece. MakeCardLayer creates the hidden layer and its card, and
 * MakeHudCard wraps them in a HudCard whose row methods stack downwards from the cursor, while
 * Buttons works from the bottom edge. Labels and buttons are also appended to the Popup's slot
 * lists, so the order of the calls decides which slot a text or handler belongs to. The height has
 * to hold the rows plus the 50 + 130 = 180 units the buttons take.
 */
#include "scenes/HudCard.h"

#include "data/MasterManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace qf {

namespace {
constexpr float kInnerWidth = kHudCardWidth - 80;
}

// Without a text repository the label itself is returned, so the screen can still be built.
std::string HudWord(const char* label) {
  const TextRepo* texts = MasterManager::TextRepo();
  return texts ? texts->GetTextByLabel(label) : label;
}

Text& HudCard::Static(const std::string& text, float size, Color color, float lineHeight) {
  GameObject* row = HudRect(card, "Static", {0.5f, 1}, {0.5f, 1}, {0, -cursor}, {kInnerWidth, lineHeight});
  Text& t = HudText(*row, size, color, TextAlign::Center, true);
  t.text = text;
  cursor += lineHeight;
  return t;
}

Text& HudCard::Label(float size, Color color, float lineHeight) {
  Text& t = Static("", size, color, lineHeight);
  // The number is taken before the push below, so slot 0 is named Label1.
  t.gameObject().SetName("Label" + std::to_string(popup.labelSlots.size() + 1));
  popup.labelSlots.push_back(&t);
  return t;
}

Text& HudCard::IconLabel(Symbol symbol, Color symbolColor, float size, float lineHeight) {
  GameObject* row = HudRect(card, "IconRow", {0.5f, 1}, {0.5f, 1}, {0, -cursor}, {420, lineHeight});
  auto& icon = HudRect(*row, "Icon", {0, 0.5f}, {0, 0.5f}, {40, 0}, {90, 90})->AddComponent<UiImage>();
  icon.color = {0, 0, 0, 0};
  icon.symbol = symbol;
  icon.symbolColor = symbolColor;
  icon.symbolInset = 0;
  GameObject* slot = HudSpan(*row, "Label" + std::to_string(popup.labelSlots.size() + 1), {0.3f, 0}, {1, 1});
  Text& t = HudText(*slot, size, kHudWhite, TextAlign::Left, true);
  popup.labelSlots.push_back(&t);
  cursor += lineHeight;
  return t;
}

// Draws the camera from three plain shapes. In its 120-wide box the body covers 0 to 82, the lens
// 86 to 120, and the dot sits at 41, the body's middle. The label starts at 0.36 x 420 = 151,
// clear of the camera's end at 130.
Text& HudCard::VideoLabel(float size, float lineHeight) {
  GameObject* row = HudRect(card, "VideoRow", {0.5f, 1}, {0.5f, 1}, {0, -cursor}, {420, lineHeight});
  GameObject* cam = HudRect(*row, "Camera", {0, 0.5f}, {0, 0.5f}, {10, 0}, {120, 72});
  auto& body = HudRect(*cam, "Body", {0, 0.5f}, {0, 0.5f}, {0, 0}, {82, 66})->AddComponent<UiImage>();
  body.color = kHudAccent;
  body.radius = 14;
  auto& lens = HudRect(*cam, "Lens", {1, 0.5f}, {1, 0.5f}, {0, 0}, {34, 44})->AddComponent<UiImage>();
  lens.color = kHudAccent;
  lens.radius = 8;
  auto& dot = HudRect(*cam, "Dot", {0, 0.5f}, {0.5f, 0.5f}, {41, 0}, {26, 26})->AddComponent<UiImage>();
  dot.color = kHudWhite;
  dot.ellipse = true;
  GameObject* slot = HudSpan(*row, "Label" + std::to_string(popup.labelSlots.size() + 1), {0.36f, 0}, {1, 1});
  Text& t = HudText(*slot, size, kHudWhite, TextAlign::Left, true);
  popup.labelSlots.push_back(&t);
  cursor += lineHeight;
  return t;
}

// Splits the 800 inner width evenly, with gaps of 40. Two buttons are (800 - 40) / 2 = 380 wide
// and centred at -210 and 210; a single one takes the full width. The cursor does not move, and
// press handlers are left for the caller to set through buttonSlots.
void HudCard::Buttons(const std::vector<std::pair<std::string, bool>>& buttons) {
  const float gap = 40;
  const auto n = static_cast<float>(buttons.size());
  const float w = (kInnerWidth - gap * (n - 1)) / n;
  float x = -kInnerWidth / 2 + w / 2;
  for (const auto& [caption, main] : buttons) {
    GameObject* obj = HudRect(card, "Button" + std::to_string(popup.buttonSlots.size() + 1), {0.5f, 0}, {0.5f, 0},
                              {x, 50}, {w, kHudCardButtonHeight});
    auto& b = obj->AddComponent<Button>();
    b.radius = kHudCardButtonHeight / 2;
    b.color = main ? kHudAccent : Color{0, 0, 0, 0};
    b.outlineColor = main ? Color{0, 0, 0, 0} : kHudAccent;
    b.outlineWidth = main ? 0 : 6;
    Text& t = HudText(*HudFill(*obj, "Caption", 16), 46, main ? kHudInk : kHudWhite, TextAlign::Center, true);
    t.text = caption;
    popup.buttonSlots.push_back(&b);
    x += w + gap;
  }
}

// The layer is switched off before it is returned, so the caller can fill the card unseen.
// Queueing and modality keep the Popup's defaults unless the caller changes them.
Popup& MakeCardLayer(GameObject& canvas, const std::string& name, Vec2 size, const HudPalette& pal) {
  GameObject* layer = HudFill(canvas, name);
  auto& popup = layer->AddComponent<Popup>();
  GameObject* card = HudRect(*layer, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  auto& face = card->AddComponent<UiImage>();
  face.color = pal.panel;
  face.radius = 40;
  face.outlineColor = pal.panelEdge;
  face.outlineWidth = 6;
  popup.card = card;
  layer->SetActive(false);
  return popup;
}

HudCard MakeHudCard(GameObject& canvas, const char* name, float height, const HudPalette& pal) {
  // The returned HudCard holds references to the popup, the card and `pal`, so it must not be used
  // after the caller's palette is gone.
  Popup& popup = MakeCardLayer(canvas, name, {kHudCardWidth, height}, pal);
  return HudCard{popup, *popup.card, pal, height, 50};
}

}  // namespace qf
