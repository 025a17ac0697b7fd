// The short notices: the level-up banner and the combo word over the board, and in the strip
// between the score and the board the new-record ribbon, the unfinished-video notice and the
// locked-prop notice. They are popups that draw no backdrop and let presses through, so play
// never stops for them, and they leave by themselves.
#include <vector>

#include "data/SceneContract.h"
#include "engine/GameObject.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudCard.h"
#include "scenes/HudParts.h"
#include "ui/LayoutHelpers.h"

namespace qf {

namespace {

constexpr double kScoreTipsSeconds = 1.0;
constexpr double kLevelUpSeconds = 1.6;
constexpr double kNewRecordSeconds = 1.5;
constexpr double kNoticeSeconds = 1.5;
// The strip's centre, above the board's top edge, and its size.
constexpr Vec2 kNoticeAt{0, 712};
constexpr Vec2 kNoticeSize{760, 96};
// While a prop's preparation page covers the top band, the strip stands under its card.
constexpr Vec2 kNoticeUnderPage{0, 560};

// The strip's notices step aside for the preparation page (built before the notices).
void ClearOfPreparationPage(GameObject& canvas, Popup& notice) {
  auto& keep = notice.card->AddComponent<KeepClearOf>();
  keep.other = canvas.FindChild(node::kPropPreparing);
  keep.usual = kNoticeAt;
  keep.aside = kNoticeUnderPage;
}

// A full-screen popup layer holding one card at `position` (from the screen's centre).
Popup& Notice(GameObject& canvas, const char* name, Vec2 position, Vec2 size, double seconds) {
  GameObject* layer = HudFill(canvas, name);
  auto& popup = layer->AddComponent<Popup>();
  popup.modal = false;
  popup.queue = false;
  popup.autoHideSeconds = seconds;
  popup.card = HudRect(*layer, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  layer->SetActive(false);
  return popup;
}

Text& Line(Popup& popup, const char* name, Vec2 anchorMin, Vec2 anchorMax, float size, Color color) {
  Text& t = HudText(*HudSpan(*popup.card, name, anchorMin, anchorMax), size, color, TextAlign::Center, true);
  popup.labelSlots.push_back(&t);
  return t;
}

void ScoreTips(GameObject& canvas) {
  // Over the middle of the board, large: the combo word with its multiplier beneath.
  Popup& p = Notice(canvas, "ScoreTips", {0, 80}, {900, 260}, kScoreTipsSeconds);
  Line(p, "Desc", {0, 0.45f}, {1, 1}, 84, kHudGold).shadowColor = kHudShadow;
  Line(p, "Number", {0, 0}, {1, 0.45f}, 64, kHudWhite).shadowColor = kHudShadow;
}

void LevelUp(GameObject& canvas) {
  Popup& p = Notice(canvas, "Level Up", {0, 380}, {760, 230}, kLevelUpSeconds);
  auto& banner = p.card->AddComponent<UiImage>();
  banner.color = kHudAccent;
  banner.radius = 48;
  banner.outlineColor = Color{1, 1, 1, 0.35f};
  banner.outlineWidth = 5;
  Line(p, "Title", {0, 0.42f}, {1, 1}, 72, kHudWhite).shadowColor = kHudShadow;
  Line(p, "Level", {0, 0.05f}, {1, 0.45f}, 48, kHudInk);
}

void NewRecord(GameObject& canvas) {
  Popup& p = Notice(canvas, "NewRecord", kNoticeAt, {600, kNoticeSize.y}, kNewRecordSeconds);
  auto& ribbon = p.card->AddComponent<UiImage>();
  ribbon.color = kHudGold;
  ribbon.radius = 50;
  struct Star {
    const char* name;
    Vec2 anchor;
    float x;
  };
  for (const Star s : {Star{"StarL", {0, 0.5f}, 50}, Star{"StarR", {1, 0.5f}, -50}}) {
    auto& star = HudRect(*p.card, s.name, s.anchor, {0.5f, 0.5f}, {s.x, 0}, {56, 56})->AddComponent<UiImage>();
    star.color = {0, 0, 0, 0};
    star.symbol = Symbol::Star;
    star.symbolInset = 0;
    star.symbolColor = kHudInk;
  }
  Line(p, "Text", {0.12f, 0}, {0.88f, 1}, 52, kHudInk);
  ClearOfPreparationPage(canvas, p);
}

// A dark pill with one line: what happened, said briefly. Queued ones hold the queue while up.
// A notice with `fixedText` shows those words and has no label slot.
void Message(GameObject& canvas, const char* name, const char* fixedText) {
  Popup& p = Notice(canvas, name, kNoticeAt, kNoticeSize, kNoticeSeconds);
  p.queue = true;
  ClearOfPreparationPage(canvas, p);
  auto& pill = p.card->AddComponent<UiImage>();
  pill.color = Color{0.08f, 0.08f, 0.12f, 1.f};
  pill.radius = kNoticeSize.y / 2;
  pill.outlineColor = kHudAccent;
  pill.outlineWidth = 4;
  Text& t = Line(p, "Text", {0.05f, 0.08f}, {0.95f, 0.92f}, 46, kHudWhite);
  if (fixedText) {
    t.text = HudWord(fixedText);
    p.labelSlots.clear();
  }
}

}  // namespace

void BuildHudNotices(GameObject& canvas) {
  ScoreTips(canvas);
  LevelUp(canvas);
  NewRecord(canvas);
  Message(canvas, "Rv Not Finish", "RvNotFinish");
  Message(canvas, "Props Unlock", nullptr);
}

}  // namespace qf
