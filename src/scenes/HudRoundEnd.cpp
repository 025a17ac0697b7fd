// The popups around the end of a round: the rule card that starts a Rush or Move round, the
// resurrection offer, the score banner and the two results pages. Each is a centred card
// over the dark backdrop, with its label slots and button slots in the order the game screen
// fills them. Static words on the cards come from the language table.
#include <string>
#include <vector>

#include "data/MasterManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudParts.h"

namespace qf {

namespace {

constexpr float kCardWidth = 880;
constexpr float kLineHeight = 84;
constexpr float kButtonHeight = 130;

std::string Word(const char* label) {
  const TextRepo* texts = MasterManager::TextRepo();
  return texts ? texts->GetTextByLabel(label) : label;
}

struct CardBuilder {
  Popup& popup;
  GameObject& card;
  const HudPalette& pal;
  float height;
  float cursor;  // distance from the card's top edge to the next element

  Text& Static(const std::string& text, float size, Color color, float lineHeight) {
    GameObject* row = HudRect(card, "Static", {0.5f, 1}, {0.5f, 1}, {0, -cursor}, {kCardWidth - 80, lineHeight});
    Text& t = HudText(*row, size, color, TextAlign::Center, true);
    t.text = text;
    cursor += lineHeight;
    return t;
  }
  Text& Label(float size, Color color, float lineHeight = kLineHeight) {
    Text& t = Static("", size, color, lineHeight);
    t.gameObject().SetName("Label" + std::to_string(popup.labelSlots.size() + 1));
    popup.labelSlots.push_back(&t);
    return t;
  }
  // Buttons sit side by side along the card's bottom, the main action filled, others outlined.
  void Buttons(const std::vector<std::pair<std::string, bool>>& buttons) {
    const float gap = 40;
    const float w = (kCardWidth - 80 - gap * static_cast<float>(buttons.size() - 1)) / static_cast<float>(buttons.size());
    float x = -(kCardWidth - 80) / 2 + w / 2;
    for (const auto& [caption, main] : buttons) {
      GameObject* obj = HudRect(card, "Button" + std::to_string(popup.buttonSlots.size() + 1), {0.5f, 0}, {0.5f, 0},
                                {x, 50}, {w, kButtonHeight});
      auto& b = obj->AddComponent<Button>();
      b.radius = kButtonHeight / 2;
      b.color = main ? kHudAccent : Color{0, 0, 0, 0};
      b.outlineColor = main ? Color{0, 0, 0, 0} : kHudAccent;
      b.outlineWidth = main ? 0 : 6;
      Text& t = HudText(*HudFill(*obj, "Caption"), 46, main ? kHudInk : kHudWhite, TextAlign::Center, true);
      t.text = caption;
      popup.buttonSlots.push_back(&b);
      x += w + gap;
    }
  }
};

CardBuilder Card(GameObject& canvas, const char* name, float height, const HudPalette& pal) {
  GameObject* layer = HudFill(canvas, name);
  auto& popup = layer->AddComponent<Popup>();
  GameObject* card = HudRect(*layer, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, height});
  auto& face = card->AddComponent<UiImage>();
  face.color = pal.panel;
  face.radius = 40;
  face.outlineColor = pal.panelEdge;
  face.outlineWidth = 6;
  popup.card = card;
  layer->SetActive(false);
  return CardBuilder{popup, *card, pal, height, 50};
}

void RuleCard(GameObject& canvas, const char* name, const char* title, const char* rule, const HudPalette& pal) {
  CardBuilder c = Card(canvas, name, 620, pal);
  c.popup.queue = false;  // shown at once, before anything else can be
  c.Static(Word(title), 72, kHudGold, 110);
  c.Static(Word(rule), 44, kHudWhite, 90);
  c.Static(Word("RuleDouble"), 40, pal.soft, 80);
  c.Buttons({{Word("Start"), true}});
}

}  // namespace

void BuildHudRoundEnd(GameObject& canvas, const HudPalette& pal) {
  RuleCard(canvas, "Rush Rule", "RushMode", "RushRule", pal);
  RuleCard(canvas, "Move Rule", "MoveMode", "MoveRule", pal);

  {
    CardBuilder c = Card(canvas, "Diamond Resurrect Popup", 640, pal);
    c.Static(Word("Relive"), 72, kHudGold, 110);
    c.Label(48, kHudWhite);                      // score
    GameObject* priceRow = HudRect(c.card, "Price", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor}, {400, 100});
    auto& gem = HudRect(*priceRow, "Gem", {0, 0.5f}, {0, 0.5f}, {40, 0}, {90, 90})->AddComponent<UiImage>();
    gem.color = {0, 0, 0, 0};
    gem.symbol = Symbol::Diamond;
    gem.symbolColor = Color{0.55f, 0.85f, 1, 1};
    gem.symbolInset = 0;
    Text& price = HudText(*HudSpan(*priceRow, "Label2", {0.3f, 0}, {1, 1}), 64, kHudWhite, TextAlign::Left, true);
    c.popup.labelSlots.push_back(&price);
    c.Buttons({{Word("NoThanks"), false}, {Word("Revive"), true}});
  }
  {
    CardBuilder c = Card(canvas, "Game Over Text", 300, pal);
    c.popup.modal = false;
    c.popup.autoHideSeconds = 1.2;
    c.Static(Word("GameOver"), 64, kHudGold, 100);
    c.Label(80, kHudWhite, 110);
  }
  for (const char* name : {"Settlement", "New Settlement"}) {
    const bool mode = std::string(name) == "New Settlement";
    CardBuilder c = Card(canvas, name, mode ? 980 : 840, pal);
    c.Static(Word("GameOver"), 64, kHudGold, 100);
    c.Label(120, kHudWhite, 150);  // 1: score
    for (int i = 2; i <= (mode ? 7 : 5); ++i) c.Label(44, i == 3 ? kHudGold : kHudWhite, 72);
    c.Buttons({{Word("PlayAgain"), true}});
    // The page's own button only closes it; what follows is the page's hide-finished handler.
    // The game screen fills no button slot of a results page, but the slot is there to press.
    Popup* page = &c.popup;
    c.popup.buttonSlots.back()->onClick = [page] { page->Hide(); };
  }
}

}  // namespace qf
