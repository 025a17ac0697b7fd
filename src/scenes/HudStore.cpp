// The store page of the game screen: the diamonds held, a video for diamonds when one is ready,
// and a close control; and the flying diamond that a paid video sends to the counter.
#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudCard.h"
#include "ui/ClassicUiController.h"
#include "ui/AutoText.h"
#include "ui/StorePage.h"

namespace qf {

namespace {

const Color kGem{0.55f, 0.85f, 1, 1};

// The menu's language can change while the page exists: its words follow the table.
void Localised(Text& t, const char* label) { t.gameObject().AddComponent<AutoText>().label = label; }

void FlyingDiamondTemplate(ClassicUiController& ui, Scene& scene) {
  GameObject* t = scene.CreateTemplate("FlyingDiamond");
  auto& rt = t->AddComponent<RectTransform>();
  rt.sizeDelta = {96, 96};
  auto& gem = t->AddComponent<UiImage>();
  gem.color = {0, 0, 0, 0};
  gem.symbol = Symbol::Diamond;
  gem.symbolColor = kGem;
  gem.symbolInset = 0;
  // Above the popups, or a reward card would hide the diamonds it announces.
  gem.layer = RenderLayer::Overlay;
  ui.flyingDiamond = t;
}

}  // namespace

void BuildHudStore(ClassicUiController& ui, GameObject& canvas, Scene& scene, const HudPalette& pal) {
  FlyingDiamondTemplate(ui, scene);
  BuildStorePage(canvas, pal, [&ui](int amount) { ui.RewordDiamond(amount); });
}

StorePage& BuildStorePage(GameObject& canvas, const HudPalette& pal, std::function<void(int)> reward) {
  HudCard c = MakeHudCard(canvas, "Store UI", 980, pal);
  c.popup.queue = false;
  auto& store = c.popup.gameObject().AddComponent<StorePage>();
  store.popup = &c.popup;
  store.rewardHandler = std::move(reward);

  Localised(c.Static("", 72, kHudGold, 110), "Store");
  Localised(c.Static("", 40, pal.soft, 70), "StoreDiamonds");
  Text& held = c.IconLabel(Symbol::Diamond, kGem, 88, 130);
  store.diamondsText = &held;
  c.popup.labelSlots.clear();  // the page fills its own texts

  // The video offer: a framed band with the amount and a watch button.
  GameObject* offer = HudRect(c.card, "RvOffer", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor - 16}, {800, 380});
  auto& band = offer->AddComponent<UiImage>();
  band.color = pal.deep;
  band.radius = 32;
  GameObject* say = HudRect(*offer, "Say", {0.5f, 1}, {0.5f, 1}, {0, -30}, {740, 110});
  Text& sayText = HudText(*say, 44, kHudWhite, TextAlign::Center, true);
  Localised(sayText, "RvOffer");
  GameObject* amount = HudRect(*offer, "Amount", {0.5f, 1}, {0.5f, 1}, {0, -140}, {400, 100});
  auto& gem = HudRect(*amount, "Gem", {0, 0.5f}, {0, 0.5f}, {40, 0}, {80, 80})->AddComponent<UiImage>();
  gem.color = {0, 0, 0, 0};
  gem.symbol = Symbol::Diamond;
  gem.symbolColor = kGem;
  gem.symbolInset = 0;
  Text& x = HudText(*HudSpan(*amount, "Reward", {0.3f, 0}, {1, 1}), 60, kHudWhite, TextAlign::Left, true);
  store.rvRewardText = &x;
  GameObject* watch = HudRect(*offer, "WatchStoreVideo", {0.5f, 0}, {0.5f, 0}, {0, 30}, {480, 130});
  auto& wb = watch->AddComponent<Button>();
  wb.radius = 65;
  wb.color = kHudAccent;
  wb.onClick = [&store] { store.WatchVideo(); };
  Text& wt = HudText(*HudFill(*watch, "Caption", 16), 46, kHudInk, TextAlign::Center, true);
  Localised(wt, "Watch");
  store.rvOffer = offer;
  store.rvButton = &wb;

  GameObject* none = HudRect(c.card, "NoVideo", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor - 180}, {760, 120});
  Text& noneText = HudText(*none, 44, pal.soft, TextAlign::Center, true);
  Localised(noneText, "StoreNoVideo");
  store.noVideoText = &noneText;

  c.Buttons({{HudWord("Close"), false}});
  Button* close = c.popup.buttonSlots.back();
  if (GameObject* caption = close->gameObject().FindChild("Caption"))
    if (Text* t = caption->GetComponent<Text>()) Localised(*t, "Close");
  close->gameObject().SetName(kCloseStore);
  close->onClick = [&store] { store.Close(); };
  c.popup.buttonSlots.clear();  // the page's own control, not a slot for the game screen
  return store;
}

}  // namespace qf
