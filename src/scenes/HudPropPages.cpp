// The props on the game screen: the prop manager with its animations, the presses of the three
// prop buttons, the preparation page with its masks, the three buy pages, the stand-in store
// page, the "Props Unlock" notice, the board area that takes HunTianLing's press, and the
// templates of the icons, the fire and the lightning bolts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Player.h"
#include "board/PowerPool.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "data/RegistryCalls.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiImage.h"
#include "input/MapTrigger.h"
#include "props/FlashEffectCtrl.h"
#include "props/HunTianLingHelper.h"
#include "props/Lightning.h"
#include "props/PropsAnim.h"
#include "props/PropsManager.h"
#include "scenes/GameScene.h"
#include "scenes/HudCard.h"
#include "scenes/HudParts.h"
#include "scenes/look/PropLook.h"
#include "ui/StorePage.h"
#include "ui/ClassicUiController.h"
#include "ui/PropIndicator.h"

namespace qf {

namespace {

constexpr float kCardWidth = 880;
constexpr float kIconSize = 260;
constexpr int kIconOrder = 20;  // over the board, the buttons and the preparation page
constexpr int kMaskOrder = 5;   // over the prop buttons
const Color kWheelTint = Color{1.f, 0.48f, 0.24f, 1};  // #FF7A3D
const Color kSpearTint = Color{1.f, 0.69f, 0.24f, 1};  // #FFB13D
const Color kDiamondTint = Color{0.55f, 0.85f, 1, 1};


// The HunTianLing pictures, in the helper's order: Pink, Red, Green, Blue, Yellow.
std::vector<PropSprite> SashSprites() {
  const Color tints[] = {Hex("#CC79A7"), Hex("#D55E00"), Hex("#009E73"), Hex("#0072B2"), Hex("#F0E442")};
  std::vector<PropSprite> out;
  for (Color c : tints) out.push_back({Symbol::Sash, c, {300, 300}});
  return out;
}

GameObject* IconTemplate(Scene& scene, const char* name, Symbol symbol, Color tint, bool imageChild) {
  GameObject* t = scene.CreateTemplate(name);
  auto& rt = t->AddComponent<RectTransform>();
  rt.sizeDelta = {kIconSize, kIconSize};
  auto& halo = t->AddComponent<UiImage>();
  halo.ellipse = true;
  halo.gradient = true;
  halo.color = Color{1, 0.97f, 0.85f, 1};
  halo.color2 = Color{1, 0.78f, 0.35f, 1};
  halo.outlineColor = Color{1, 1, 1, 0.9f};
  halo.outlineWidth = 10;
  halo.order = kIconOrder;
  GameObject* image = HudFill(*t, imageChild ? "Image" : "Picture", 20);
  auto& pic = image->AddComponent<UiImage>();
  pic.color = {0, 0, 0, 0};
  pic.symbol = symbol;
  pic.symbolColor = tint;
  pic.symbolInset = 0.12f;
  pic.order = kIconOrder;
  return t;
}

// A full-screen layer holding one centred card.
struct Page {
  Popup* popup;
  GameObject* card;
};

Page MakePage(GameObject& canvas, const char* name, Vec2 size, const HudPalette& pal, bool modal) {
  Popup& popup = MakeCardLayer(canvas, name, size, pal);
  popup.queue = false;
  popup.modal = modal;
  return {&popup, popup.card};
}

Button& Pill(GameObject& card, const std::string& name, Vec2 at, Vec2 size, const std::string& caption, bool main) {
  GameObject* obj = HudRect(card, name, {0.5f, 0}, {0.5f, 0}, at, size);
  auto& b = obj->AddComponent<Button>();
  b.radius = size.y / 2;
  b.color = main ? kHudAccent : Color{0, 0, 0, 0};
  b.outlineColor = main ? Color{0, 0, 0, 0} : kHudAccent;
  b.outlineWidth = main ? 0 : 6;
  HudText(*HudFill(*obj, "Caption"), 48, main ? kHudInk : kHudWhite, TextAlign::Center, true).text = caption;
  return b;
}

// The close cross in a card's top right corner, a full touch target.
Button& CloseCross(GameObject& card, const HudPalette& pal) {
  GameObject* obj = HudRect(card, "Close", {1, 1}, {0.5f, 0.5f}, {-70, -70}, {120, 120});
  auto& b = obj->AddComponent<Button>();
  b.ellipse = true;
  b.color = pal.deep;
  b.outlineColor = pal.panelEdge;
  b.outlineWidth = 4;
  HudText(*HudFill(*obj, "Caption"), 64, kHudWhite, TextAlign::Center, true).text = "×";
  return b;
}

struct BuyDef {
  const char* node;
  const char* buyOp;
  const char* title;
  PropSprite picture;
  int Inventory::*price;
  int Inventory::*count;
  void (PropsManager::*buy)();
};

// One buy page: the prop's picture and name, the pack of three, its price in diamonds, the
// count the player holds, the buy pill and the close cross.
Popup* BuyPage(GameObject& canvas, const BuyDef& def, PropsManager& pm, NavigationGraph* graph, const HudPalette& pal) {
  Page page = MakePage(canvas, def.node, {kCardWidth, 980}, pal, true);
  GameObject& card = *page.card;
  Text& title = HudText(*HudRect(card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -50}, {700, 100}), 72, kHudGold,
                        TextAlign::Center, true);
  title.text = Word(def.title);

  GameObject* disc = HudRect(card, "Picture", {0.5f, 1}, {0.5f, 0.5f}, {0, -310}, {300, 300});
  auto& back = disc->AddComponent<UiImage>();
  back.ellipse = true;
  back.gradient = true;
  back.color = Color{1, 0.97f, 0.85f, 1};
  back.color2 = Color{1, 0.78f, 0.35f, 1};
  auto& pic = HudFill(*disc, "Image", 24)->AddComponent<UiImage>();
  pic.color = {0, 0, 0, 0};
  pic.symbol = def.picture.symbol;
  pic.symbolColor = def.picture.tint;
  pic.symbolInset = 0.1f;
  GameObject* badge = HudRect(*disc, "Pack", {1, 0}, {0.5f, 0.5f}, {-20, 30}, {130, 90});
  auto& b = badge->AddComponent<UiImage>();
  b.color = kHudAccent;
  b.radius = 45;
  HudText(*HudFill(*badge, "Text"), 52, kHudInk, TextAlign::Center, true).text = "x3";

  Text& pack = HudText(*HudRect(card, "Label1", {0.5f, 1}, {0.5f, 1}, {0, -490}, {700, 70}), 44, pal.soft,
                       TextAlign::Center, true);
  page.popup->labelSlots.push_back(&pack);

  GameObject* priceRow = HudRect(card, "Price", {0.5f, 1}, {0.5f, 1}, {0, -570}, {420, 100});
  auto& gem = HudRect(*priceRow, "Gem", {0, 0.5f}, {0, 0.5f}, {40, 0}, {90, 90})->AddComponent<UiImage>();
  gem.color = {0, 0, 0, 0};
  gem.symbol = Symbol::Diamond;
  gem.symbolColor = kDiamondTint;
  gem.symbolInset = 0;
  Text& price = HudText(*HudSpan(*priceRow, "Label2", {0.32f, 0}, {1, 1}), 72, kHudWhite, TextAlign::Left, true);
  page.popup->labelSlots.push_back(&price);

  Text& owned = HudText(*HudRect(card, "Label3", {0.5f, 1}, {0.5f, 1}, {0, -690}, {700, 60}), 40, pal.soft,
                        TextAlign::Center, false);
  page.popup->labelSlots.push_back(&owned);

  Button& buy = Pill(card, def.buyOp, {0, 60}, {520, 140}, Word("PropBuy"), true);
  PropsManager* p = &pm;
  auto op = def.buy;
  buy.onClick = [p, op] { (p->*op)(); };
  Button& close = CloseCross(card, pal);
  close.onClick = [graph] {
    if (graph) graph->GoTo(node::kClassicUi);
  };
  page.popup->buttonSlots = {&buy, &close};

  // The labels are filled each time the page opens: the price or the count may have changed.
  Popup* popup = page.popup;
  const BuyDef d = def;
  popup->showStarted.Add([popup, d] {
    const Inventory* inv = MasterManager::Inventory();
    const int priceNow = inv ? inv->*d.price : 0;
    const int countNow = inv ? std::max(0, inv->*d.count) : 0;
    popup->SetLabels({Word("PropPack"), std::to_string(priceNow), Word("PropOwned") + std::to_string(countNow)});
  });
  return popup;
}

Popup* StandInStorePage(GameObject& canvas, NavigationGraph* graph, const HudPalette& pal) {
  Page page = MakePage(canvas, "Store Soon", {kCardWidth, 560}, pal, true);
  GameObject& card = *page.card;
  HudText(*HudRect(card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -50}, {700, 100}), 72, kHudGold, TextAlign::Center, true)
      .text = Word("StoreTitle");
  auto& gem = HudRect(card, "Gem", {0.5f, 1}, {0.5f, 0.5f}, {0, -220}, {120, 120})->AddComponent<UiImage>();
  gem.color = {0, 0, 0, 0};
  gem.symbol = Symbol::Diamond;
  gem.symbolColor = kDiamondTint;
  gem.symbolInset = 0;
  HudText(*HudRect(card, "Text", {0.5f, 1}, {0.5f, 1}, {0, -300}, {780, 70}), 48, kHudWhite, TextAlign::Center, true)
      .text = Word("StoreSoon");
  Button& ok = Pill(card, "CloseStore", {0, 50}, {460, 130}, Word("Close"), true);
  ok.onClick = [graph] {
    if (graph) graph->GoTo(node::kClassicUi);
  };
  Button& cross = CloseCross(card, pal);
  cross.onClick = ok.onClick;
  page.popup->buttonSlots = {&ok, &cross};
  return page.popup;
}

// A veil that takes the presses meant for what lies under it.
GameObject* Mask(GameObject& canvas, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, bool round,
                 const HudPalette& pal, int order) {
  GameObject* m = HudRect(canvas, name, anchor, {0.5f, 0.5f}, position, size);
  auto& b = m->AddComponent<Button>();
  b.ellipse = round;
  b.color = Color{pal.deep.r * 0.6f, pal.deep.g * 0.6f, pal.deep.b * 0.6f, 0.78f};
  b.order = order;
  m->SetActive(false);
  return m;
}

// Stands for a set of objects that stay where they are in the hierarchy (other builders find
// them there by name): hiding it hides the ones that were showing, showing it brings back
// exactly those. Widgets the mode keeps hidden (the Rush timer in Classic) stay hidden.
class ActiveGroup : public ComponentT<ActiveGroup> {
 public:
  std::vector<std::uint64_t> members;  // object ids: the group may outlive a member, or die first

 protected:
  void OnDisable() override {
    hidden_.clear();
    for (std::uint64_t id : members)
      if (GameObject* m = engine().FindById(id); m && m->activeSelf() && !m->destroyRequested()) {
        m->SetActive(false);
        hidden_.push_back(id);
      }
  }
  void OnEnable() override {
    for (std::uint64_t id : hidden_)
      if (GameObject* m = engine().FindById(id)) m->SetActive(true);
    hidden_.clear();
  }

 private:
  std::vector<std::uint64_t> hidden_;
};

// The top band as two groups the preparation page can hide at once: the numbers, and the
// pause button.
void GroupTopBand(GameObject& canvas, int first, int end, PropsManager& pm) {
  GameObject* top = canvas.CreateChild("top");
  GameObject* topButton = canvas.CreateChild("topButton");
  auto& numbers = top->AddComponent<ActiveGroup>();
  auto& pause = topButton->AddComponent<ActiveGroup>();
  for (int i = first; i < end && i < canvas.childCount(); ++i) {
    GameObject* o = canvas.children()[static_cast<std::size_t>(i)].get();
    (o->name() == "Pause" ? pause : numbers).members.push_back(o->id());
  }
  pm.top = top;
  pm.topButton = topButton;
}

void PreparationPage(GameObject& canvas, PropsManager& pm, const HudPalette& pal) {
  GameObject* page = HudFill(canvas, node::kPropPreparing);
  GameObject* card = HudRect(*page, "Card", {0.5f, 1}, {0.5f, 1}, {0, -24}, {1020, 300});
  auto& face = card->AddComponent<UiImage>();
  face.color = pal.panel;
  face.radius = 40;
  face.outlineColor = kHudGold;
  face.outlineWidth = 6;
  GameObject* pictureSpot = HudRect(*card, "PictureSpot", {0, 0.5f}, {0.5f, 0.5f}, {160, 0}, {280, 280});
  GameObject* picture = HudRect(*pictureSpot, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 220});
  auto& img = picture->AddComponent<UiImage>();
  img.color = {0, 0, 0, 0};
  img.symbolInset = 0.06f;
  pm.icon = &img;
  Text& title = HudText(*HudRect(*card, "Title", {0, 1}, {0, 1}, {310, -36}, {680, 100}), 68, kHudGold,
                        TextAlign::Left, true);
  Text& desc = HudText(*HudRect(*card, "Desc", {0, 1}, {0, 1}, {310, -150}, {680, 110}), 40, kHudWhite,
                       TextAlign::Left, false);
  pm.title = &title;
  pm.desc = &desc;
  page->SetActive(false);
}

}  // namespace

void BuildHudPropPages(ClassicUiController& ui, GameObject& canvas, Scene& scene, const GameSceneRefs& refs,
                       const HudPalette& pal, int topBandFirst, int topBandEnd) {
  Player* player = refs.player;
  GameObject* graphObject = canvas.FindChild(node::kGameGraph);
  NavigationGraph* graph = graphObject ? graphObject->GetComponent<NavigationGraph>() : nullptr;

  GameObject* holder = scene.CreateObject("PropsManager");
  auto& pm = holder->AddComponent<PropsManager>();
  auto& anim = holder->AddComponent<PropsAnim>();
  pm._player = player;
  pm._classicUiController = &ui;
  pm.sprites = {{Symbol::Wheel, kWheelTint, {240, 240}}, {Symbol::Sash, kHudWhite, {300, 300}},
                {Symbol::Spear, kSpearTint, {240, 240}}};
  GroupTopBand(canvas, topBandFirst, topBandEnd, pm);

  // The button presses; each button is named after its operation.
  struct Press {
    PropIndicator* button;
    void (PropsManager::*call)();
  };
  for (const Press p : {Press{ui.fengHuoLunProp, &PropsManager::OnclickFlash},
                        Press{ui.hunTianLingProp, &PropsManager::OnclickSameColor},
                        Press{ui.huoJianQiangProp, &PropsManager::OnclickHammer}}) {
    if (!p.button) continue;
    auto& b = p.button->gameObject().AddComponent<Button>();
    b.ellipse = true;
    b.color = {0, 0, 0, 0};
    PropsManager* m = &pm;
    auto call = p.call;
    b.onClick = [m, call] { (m->*call)(); };
  }
  if (ui.hunTianLingProp) {
    auto& helper = ui.hunTianLingProp->gameObject().AddComponent<HunTianLingHelper>();
    helper._icons = SashSprites();
    if (GameObject* icon = ui.hunTianLingProp->gameObject().FindChild("Icon")) helper._icon = icon->GetComponent<UiImage>();
    pm.hunTianLingHelper = &helper;
  }

  PreparationPage(canvas, pm, pal);
  // Mask 0 veils the gauge strip behind the buttons; masks 1-3 lie over the three buttons.
  pm.masks.push_back(Mask(canvas, "Mask0", {0.5f, 0}, {0, 150}, {1080, 300}, false, pal, -1));
  const char* buttonNames[] = {"Mask1", "Mask2", "Mask3"};
  PropIndicator* buttons[] = {ui.fengHuoLunProp, ui.hunTianLingProp, ui.huoJianQiangProp};
  for (int i = 0; i < 3; ++i) {
    Vec2 at{0, 100};
    if (buttons[i])
      if (const RectTransform* rt = buttons[i]->gameObject().GetComponent<RectTransform>()) at = rt->anchoredPosition;
    pm.masks.push_back(Mask(canvas, buttonNames[i], {0.5f, 0}, at, {196, 196}, true, pal, kMaskOrder));
  }

  // The icons fly in their own layer over everything but the popups.
  GameObject* layer = HudFill(canvas, "PropsAnimLayer");
  anim.parent = layer->GetComponent<RectTransform>();
  auto start = [&](const char* name, Vec2 at) {
    GameObject* o = HudRect(*layer, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {kIconSize, kIconSize});
    return o->GetComponent<RectTransform>();
  };
  // They rise from their own buttons.
  anim.fengHuoLunStartPosi = start("fengHuoLunStartPosi", {-260, -860});
  anim.huoJianQiangStartPosi = start("huoJianQiangStartPosi", {260, -860});
  anim.hunTianLingStartPosi = start("hunTianLingStartPosi", {0, -860});
  anim.fengHuoLun = IconTemplate(scene, "FengHuoLunIcon", Symbol::Wheel, kWheelTint, false);
  anim.huoJianQiang = IconTemplate(scene, "HuoJianQiangIcon", Symbol::Spear, kSpearTint, false);
  anim.hunTianLing = IconTemplate(scene, "HunTianLingIcon", Symbol::Sash, kHudWhite, true);
  // HunTianLing bounces over the top of the board, where the swept blocks fly to it.
  anim.hunTianLing->GetComponent<RectTransform>()->anchoredPosition = {0, 560};
  GameObject* strike = HudFill(canvas, "huoJianQiangVFX");
  strike->AddComponent<StrikeFlashLook>();
  strike->SetActive(false);
  anim.huoJianQiangVFX = strike;

  anim.fire = scene.CreateTemplate("fire");
  anim.fire->AddComponent<FireLook>();

  GameObject* bolt = scene.CreateTemplate("Lightning");
  auto& l = bolt->AddComponent<Lightning>();
  l.NumberOfSegments = 12;
  l.Randomness = 0.22f;
  l.Duration = 0.5f;
  l.FrameRate = 20;
  l.FadeOut = true;
  l.StartColor = Color{1, 1, 0.85f, 1};
  l.EndColor = Color{0.65f, 0.85f, 1, 1};
  bolt->AddComponent<LightningLook>();

  if (player) {
    player->propsAnim = &anim;
    player->propVisuals = &anim;
    for (const BlockTheme& t : player->blockThemeRepo)
      for (GameObject* flash : t.flashBlock) {
        auto& ctrl = flash->AddComponent<FlashEffectCtrl>();
        ctrl.lightning = bolt;
        ctrl.createNum = 2;
      }
  }

  // The board area behind the blocks takes the press that fires HunTianLing without a block.
  if (refs.boardRoot) {
    GameObject* area = refs.boardRoot->CreateChild("MapTrigger");
    auto& hit = area->AddComponent<BoxCollider2D>();
    hit.offset = {4, 5};
    hit.size = {8, 10};
    hit.order = 0;
    area->AddComponent<MapTrigger>()._propsManager = &pm;
  }

  Popup* buyPages[] = {
      BuyPage(canvas, {node::kBuyLightning, op::kBuyFlash, "WindFireWheels", pm.sprites[0], &Inventory::flashPrice,
                       &Inventory::flash, &PropsManager::BuyFlash},
              pm, graph, pal),
      BuyPage(canvas, {node::kBuyColorClear, op::kBuySameColor, "RedArmillarySash", {Symbol::Sash, Hex("#CC79A7"), {}},
                       &Inventory::sameColorPrice, &Inventory::sameColor, &PropsManager::BuySameColor},
              pm, graph, pal),
      BuyPage(canvas, {node::kBuyKibbler, op::kBuyHammer, "FireTippedSpear", pm.sprites[2], &Inventory::hammerPrice,
                       &Inventory::hammer, &PropsManager::BuyHammer},
              pm, graph, pal)};
  GameObject* prep = canvas.FindChild(node::kPropPreparing);

  if (!graph) return;
  const bool storeBuilt = graph->HasNode(node::kStore);
  Popup* store = storeBuilt ? nullptr : StandInStorePage(canvas, graph, pal);
  auto hideAll = [buyPages, store, prep] {
    for (Popup* p : buyPages)
      if (p->visible()) p->Hide();
    if (store && store->visible()) store->Hide();
    if (prep) prep->SetActive(false);
  };
  graph->AddNode(node::kClassicUi, hideAll);
  graph->AddNode(node::kPropPreparing, [prep] {
    if (prep) prep->SetActive(true);
  });
  const char* buyNodes[] = {node::kBuyLightning, node::kBuyColorClear, node::kBuyKibbler};
  for (int i = 0; i < 3; ++i) {
    Popup* page = buyPages[i];
    graph->AddNode(buyNodes[i], [hideAll, page] {
      hideAll();
      page->Show();
    });
  }
  if (store) {
    graph->AddNode(node::kStore, [hideAll, store] {
      hideAll();
      store->Show();
    });
  } else {
    // The game's own store: the prop pages step aside for it.
    Scene* where = &scene;
    graph->AddNode(node::kStore, [hideAll, where] {
      hideAll();
      if (StorePage* page = where->FindObjectOfType<StorePage>(true)) page->Open();
    });
  }
}

}  // namespace qf
