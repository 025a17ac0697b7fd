/*
 * Turns presses on the prop buttons into effects on the board. A press arms a prop and opens the
 * preparation page, or leads to the buying page when none is left. The use that follows spends one
 * and hands the effect to PropsAnim, which calls Player when the icon's flight ends; without a
 * PropsAnim, Player is called at once. HunTianLing takes no block and sweeps the board by a timer
 * instead. The armed flags and the next sweep colour are shared by these steps, and the colour
 * shown on the button has to be the one swept.
 */
#include "props/PropsManager.h"

#include <fmt/format.h>

#include "board/Player.h"
#include "board/Shape.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "data/RegistryCalls.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Random.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "props/HunTianLingHelper.h"
#include "props/PropsAnim.h"

namespace qf {

// One row per prop. The member pointers let Onclick and Buy serve all three: `inv->*prop.count`
// reads flash, sameColor or hammer depending on the row.
struct PropsManager::PropLine {
  int index;        // preparation index
  int unlockLevel;  // usable from this highest level on
  int Inventory::*count;
  int Inventory::*price;
  void (Inventory::*buy)();
  const char* buyNode;
  bool PropsManager::*armed;
  void (PropsScreen::*activate)();
  void (PropsScreen::*deactivate)();
  const char* name;
};

namespace {

// Keys for Word, looked up at `index - 1`, so their order has to follow the preparation indices.
const char* const kTitles[] = {"WindFireWheels", "RedArmillarySash", "FireTippedSpear"};
constexpr Vec2 kHunTianLingTipSize{300, 300};

}  // namespace

namespace {
// Declared ahead of the button methods, which pick a row by position: 0 FengHuoLun, 1 HunTianLing,
// 2 HuoJianQiang.
const PropsManager::PropLine* Lines();
}

void PropsManager::Start() {
  if (!_player) _player = engine().FindObjectOfType<Player>();
  if (Scene* s = engine().scene()) _graphController = FindNavigationGraph(*s, node::kGameGraph);
  // A damaged store can hand back a negative count; it is spent from nothing and shown as
  // empty, so it starts again from zero.
  if (Inventory* inv = MasterManager::Inventory()) {
    bool mended = false;
    for (int* c : {&inv->flash, &inv->sameColor, &inv->hammer})
      if (*c < 0) {
        *c = 0;
        mended = true;
      }
    if (mended) {
      engine().log().Error("props: a stored prop count was negative; it is reset to 0");
      inv->SaveData();
    }
  }
  _hunTianLingColor = GetRandomColor();
  if (hunTianLingHelper) hunTianLingHelper->UpdateIconColor(_hunTianLingColor);
}

void PropsManager::Update() {
  // A round can end with a prop armed (the Rush countdown runs out while the player aims):
  // the preparation page must not stay over the round's end.
  if (!_player || !_player->isGameOver) return;
  // Once the flags are down this returns early; otherwise the page would be hidden and GoTo called
  // again on every frame after the round's end.
  if (!isFlashActivated && !isHunTianLingActivated && !isHammerActivated) return;
  if (isFlashActivated) DeactivateFlash();
  if (isHammerActivated) DeactivateHammer();
  if (isHunTianLingActivated) {
    // Cleared by hand: DeactivateHunTianLing leaves this flag alone and would draw a new colour,
    // though nothing has been spent.
    isHunTianLingActivated = false;
    if (_classicUiController) _classicUiController->DeactivateHunTianLing();
  }
  HidePropPreparingPage();
}

PropsAnim* PropsManager::Anim() { return gameObject().GetComponent<PropsAnim>(); }

void PropsManager::GoTo(const char* node) {
  if (_graphController) _graphController->GoTo(node);
}

bool PropsManager::BoardTakesProps() const { return _player && !_player->isGameOver && !_player->IsBusy(); }

ShapeColor PropsManager::GetRandomColor() {
  if (_colors.empty()) return ShapeColor::Blue;
  const int i = SeededDraw(randomintspeed_, engine().LocalNowTicks(), 0, static_cast<int>(_colors.size()));
  return _colors[static_cast<std::size_t>(i)];
}

// --- buttons ---

void PropsManager::Onclick(const PropLine& prop) {
  Inventory* inv = MasterManager::Inventory();
  if (!inv) return;
  // In a tutorial round the press is dropped before any other answer, even the unlock notice.
  if (_player && _player->tutorialRound) return;
  // A locked prop says so whatever the board is doing: the notice touches no block.
  if (inv->highestLevel < prop.unlockLevel) {
    if (_classicUiController) _classicUiController->ShowUnlockNotice(prop.unlockLevel);
    return;
  }
  // A press while a turn or another prop is being resolved does nothing; the effect would
  // land on blocks that are still moving.
  if (!BoardTakesProps()) return;
  if (inv->*prop.count <= 0) {
    GoTo(prop.buyNode);
    return;
  }
  // A second press puts the prop away at no cost, since the count goes down only in Spend.
  if (this->*prop.armed) {
    this->*prop.armed = false;
    if (_classicUiController) (_classicUiController->*prop.deactivate)();
    HidePropPreparingPage();
    return;
  }
  this->*prop.armed = true;
  if (_classicUiController) (_classicUiController->*prop.activate)();
  ShowPropPreparingPage(prop.index);
}

void PropsManager::OnclickFlash() { Onclick(Lines()[0]); }
void PropsManager::OnclickSameColor() { Onclick(Lines()[1]); }
void PropsManager::OnclickHammer() { Onclick(Lines()[2]); }

void PropsManager::ActivateFlash() {
  isFlashActivated = true;
  if (_classicUiController) _classicUiController->ActivateFengHuoLun();
}

void PropsManager::ActivateHammer() {
  isHammerActivated = true;
  if (_classicUiController) _classicUiController->ActivateHuoJianQiang();
}

// Leaves the page open. A refused use closes it at once, while after a real one the end of the
// icon's flight does.
void PropsManager::DeactivateFlash() {
  isFlashActivated = false;
  if (_classicUiController) _classicUiController->DeactivateFengHuoLun();
}

void PropsManager::DeactivateHammer() {
  isHammerActivated = false;
  if (_classicUiController) _classicUiController->DeactivateHuoJianQiang();
}

// The new colour must come after the sweep, which still reads the old one; DestroyBlocks keeps
// that order.
void PropsManager::DeactivateHunTianLing() {
  if (_classicUiController) _classicUiController->DeactivateHunTianLing();
  _hunTianLingColor = GetRandomColor();
  if (hunTianLingHelper) hunTianLingHelper->UpdateIconColor(_hunTianLingColor);
}

// --- buying ---

void PropsManager::Buy(const PropLine& prop) {
  Inventory* inv = MasterManager::Inventory();
  if (!inv) return;
  const int price = inv->*prop.price;
  if (price < 0) {
    // A negative price would pay the player for buying.
    engine().log().Error(fmt::format("props: the price of {} is negative ({}); nothing is sold", prop.name, price));
    return;
  }
  // Having exactly the price is enough: 50 diamonds buy at a price of 50, 49 lead to the store.
  if (inv->diamond < price) {
    GoTo(node::kStore);
    return;
  }
  (inv->*prop.buy)();
  PlaySound(sound::kLevelUp);
  if (_classicUiController) {
    _classicUiController->UpdatePropIndicators();
    _classicUiController->UpdateDiamond();
  }
  GoTo(node::kClassicUi);
}

void PropsManager::BuyFlash() { Buy(Lines()[0]); }
void PropsManager::BuySameColor() { Buy(Lines()[1]); }
void PropsManager::BuyHammer() { Buy(Lines()[2]); }

// --- uses ---

bool PropsManager::Spend(int& count, const char* what) {
  // A refusal opens no turn and saves nothing, so the callers have to disarm and stop there.
  if (count <= 0) {
    // Only an armed prop is used, and arming needs a count; a count that fell to 0 meanwhile
    // (another device, a damaged store) is not spent below zero.
    engine().log().Error(fmt::format("props: {} used with none left; nothing is spent", what));
    return false;
  }
  // The count is stored with the effect's board, at the end of the turn the press opens.
  if (_player) _player->OpenTurn();
  count -= 1;
  if (Inventory* inv = MasterManager::Inventory()) inv->SaveData();
  if (_classicUiController) _classicUiController->UpdatePropIndicators();
  return true;
}

namespace {
// The point an icon flies to: half the length in whole cells, and half a row up. A block of length
// 3 at x = 2 gives x = 2 + 1 = 3, one of length 4 gives 4. Without a camera the world point is
// returned as it is.
Vec2 AimPoint(const Engine& e, const GameObject& block) {
  const Shape* s = block.GetComponent<Shape>();
  const Vec3 p = block.position();
  const Vec2 world{p.x + static_cast<float>((s ? s->len : 1) / 2), p.y + 0.5f};
  const Camera* cam = e.input().MainCamera();
  return cam ? cam->WorldToScreen(world) : world;
}
}  // namespace

// Spending comes first, since a refusal must leave the board alone. Disarming comes before the
// flight, so that its end finds this flag down and can put the page away. The targets are those of
// the board at the press; PropsAnim drops the ones that vanish on the way.
void PropsManager::FengHuoLunUse(GameObject* block) {
  Inventory* inv = MasterManager::Inventory();
  if (!block || !inv || !_player) return;
  LogEvent("Use_Item_1");
  if (!Spend(inv->flash, "FengHuoLun")) {
    DeactivateFlash();
    HidePropPreparingPage();
    return;
  }
  DeactivateFlash();
  const Vec2 aim = AimPoint(engine(), *block);
  const std::vector<GameObject*> targets = _player->GetFengHuoLunEffectBlock(block);
  Player* player = _player;
  if (PropsAnim* anim = Anim())
    anim->FengHuoLunAnim(aim, [player](const std::vector<GameObject*>& list) { player->FengHuoLunDestroyBlock(list); },
                         targets);
  else
    player->FengHuoLunDestroyBlock(targets);
}

void PropsManager::HuoJianQiangUse(GameObject* block) {
  Inventory* inv = MasterManager::Inventory();
  if (!block || !inv || !_player) return;
  LogEvent("Use_Item_3");
  if (!Spend(inv->hammer, "HuoJianQiang")) {
    DeactivateHammer();
    HidePropPreparingPage();
    return;
  }
  DeactivateHammer();
  const Vec2 aim = AimPoint(engine(), *block);
  // Busy from the press: a drag during the flight would move the block the split is aimed at.
  _player->gameisPlaying = true;
  // Chosen at the press but split only after the 3.4 s flight; if the block has gone by then,
  // BigBlocktosmallblocks is handed nullptr.
  GameObject* target = _player->GetHUojianqiangEffectBlocks(block);
  Player* player = _player;
  if (PropsAnim* anim = Anim())
    anim->HuoJianQiangAnim(aim, [player](GameObject* b) { player->BigBlocktosmallblocks(b); }, target);
  else
    player->BigBlocktosmallblocks(target);
}

void PropsManager::ActHunTianLing() {
  Inventory* inv = MasterManager::Inventory();
  if (!inv || !_player) return;
  if (!Spend(inv->sameColor, "HunTianLing")) {
    if (_classicUiController) _classicUiController->DeactivateHunTianLing();
    HidePropPreparingPage();
    return;
  }
  // Busy from the press: a turn resolved in the 3 s before the sweep would still be moving the
  // blocks the sweep takes.
  _player->gameisPlaying = true;
  if (_classicUiController) _classicUiController->ActivateHunTianLing();
  // The icon takes its picture from the same _hunTianLingColor the sweep reads later, so the
  // colour must not change in between.
  if (PropsAnim* anim = Anim())
    anim->HunTianLingAnim(hunTianLingHelper ? hunTianLingHelper->GetTargetPropSprite(_hunTianLingColor) : PropSprite{});
  // Scheduled apart from the animation, so the sweep comes even without a PropsAnim, and before
  // the icon's 3.7 s are over.
  Invoke("DestroyBlocks", [this] { DestroyBlocks(); }, kHunTianLingEffectSeconds);
}

void PropsManager::DestroyBlocks() {
  PlaySound(sound::kHunTianLing);
  if (_player) _player->Destroysamecolorblock(_hunTianLingColor);
  DeactivateHunTianLing();
}

// --- preparation page ---

void PropsManager::ShowPropPreparingPage(int index) {
  if (top) top->SetActive(false);
  if (topButton) topButton->SetActive(false);
  // Every filled slot is set, whatever an earlier page left: with index 2, slot 2 is switched off
  // and the others on.
  for (std::size_t k = 0; k < masks.size(); ++k)
    if (masks[k]) masks[k]->SetActive(static_cast<int>(k) != index);
  SetTip(index);
  GoTo(node::kPropPreparing);
}

// An unknown index changes nothing, so the tip keeps what it last showed. Slot 1 of `sprites` is
// not read, because HunTianLing's picture comes from the helper in the colour of the next sweep.
void PropsManager::SetTip(int index) {
  PropSprite picture;
  bool known = true;
  switch (index) {
    case kFengHuoLunIndex:
      if (sprites.size() > 0) picture = sprites[0];
      break;
    case kHunTianLingIndex:
      if (hunTianLingHelper) picture = hunTianLingHelper->GetTargetPropSprite(_hunTianLingColor);
      picture.nativeSize = kHunTianLingTipSize;
      break;
    case kHuoJianQiangIndex:
      if (sprites.size() > 2) picture = sprites[2];
      break;
    default: known = false;
  }
  if (!known) return;
  if (icon) {
    icon->symbol = picture.symbol;
    icon->symbolColor = picture.tint;
    if (RectTransform* rt = icon->gameObject().GetComponent<RectTransform>()) rt->sizeDelta = picture.nativeSize;
  }
  // The switch has let through known indices only, which keeps `index - 1` inside kTitles. The
  // first entry gives the words for "WindFireWheels" and "WindFireWheels_desc".
  const std::string label = kTitles[index - 1];
  if (title) title->text = Word(label);
  if (desc) desc->text = Word(label + "_desc");
}

void PropsManager::HidePropPreparingPage() {
  if (top) top->SetActive(true);
  if (topButton) topButton->SetActive(true);
  for (GameObject* m : masks)
    if (m) m->SetActive(false);
  GoTo(node::kClassicUi);
}

namespace {
// The button and buying methods rely on the position of each row, so a new prop goes at the end.
const PropsManager::PropLine* Lines() {
  static const PropsManager::PropLine lines[] = {
      {kFengHuoLunIndex, kFengHuoLunUnlockLevel, &Inventory::flash, &Inventory::flashPrice, &Inventory::BuyFlash, node::kBuyLightning,
       &PropsManager::isFlashActivated, &PropsScreen::ActivateFengHuoLun, &PropsScreen::DeactivateFengHuoLun, "FengHuoLun"},
      {kHunTianLingIndex, kHunTianLingUnlockLevel, &Inventory::sameColor, &Inventory::sameColorPrice, &Inventory::BuySameColor,
       node::kBuyColorClear, &PropsManager::isHunTianLingActivated, &PropsScreen::ActivateHunTianLing,
       &PropsScreen::DeactivateHunTianLing, "HunTianLing"},
      {kHuoJianQiangIndex, kHuoJianQiangUnlockLevel, &Inventory::hammer, &Inventory::hammerPrice, &Inventory::BuyHammer, node::kBuyKibbler,
       &PropsManager::isHammerActivated, &PropsScreen::ActivateHuoJianQiang, &PropsScreen::DeactivateHuoJianQiang,
       "HuoJianQiang"},
  };
  return lines;
}
}  // namespace

}  // namespace qf
