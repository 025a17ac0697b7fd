// The bottom band: the three prop buttons, round, with a count badge, a "+" when the count is
// spent and a padlock until the player's level opens the prop. Pressing them (arming, buying)
// comes with the prop manager; each button is named after the operation it will call.
#include <string>

#include "data/SceneContract.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudParts.h"
#include "scenes/look/HudWidgets.h"
#include "ui/ClassicUiController.h"
#include "ui/PropIndicator.h"

namespace qf {

namespace {

// At a spacing of 260, buttons 190 wide leave 70 units between neighbours.
constexpr float kButtonSize = 190;
constexpr float kButtonSpacing = 260;
// BuildHudPropPages repeats this layout as plain numbers: its icons start at x -260, 0 and 260 and
// at y -860, which is 100 above the bottom of a 1920-high screen measured from the centre. Change
// the spacing or the lift there as well.
constexpr float kButtonLift = 100;  // centre above the screen's bottom edge
constexpr float kBadgeSize = 68;
const Color kPlusGreen = Color{0, 0.62f, 0.451f, 1};  // #009E73

// What differs between the three buttons. The name becomes the object's name, and x is measured
// from the middle of the screen's bottom edge.
struct PropButtonDef {
  const char* name;
  Symbol icon;
  float x;
  int unlockLevel;
};

UiImage& Disc(GameObject& o, Color fill) {
  auto& img = o.AddComponent<UiImage>();
  img.ellipse = true;
  img.color = fill;
  return img;
}

// The count badge, its number, the plus and the lock's cover all use this spot, so they replace
// one another in place. Centred 24 units inside the corner, a 68-unit badge reaches 10 units past
// the button's box.
GameObject* BadgeSpot(GameObject& button, const std::string& name) {
  return HudRect(button, name, {1, 1}, {0.5f, 0.5f}, {-24, -24}, {kBadgeSize, kBadgeSize});
}

// Starts in Idle and follows the "isActive" flag: true leads to Active, false back to Idle. Code
// that sets the flag must use exactly this name.
Animator& ActiveLook(GameObject& button) {
  auto& a = button.AddComponent<Animator>();
  a.AddState("Idle", "Idle");
  a.AddState("Active", "Active");
  a.SetDefaultState("Idle");
  a.AddTransition({"", "Active", "", "isActive", true});
  a.AddTransition({"", "Idle", "", "isActive", false});
  return a;
}

// The parts of one finished button that BuildHudPropButtons hands to the controller; the pointers
// do not own anything.
struct BuiltProp {
  PropIndicator* indicator;
  Animator* look;
  GameObject* vfx;
};

// Builds the picture and its states but no press handling: BuildHudPropPages later adds the Button
// component to this same object.
BuiltProp BuildProp(GameObject& canvas, const PropButtonDef& def, const HudPalette& pal, GameObject* boom,
                    GameObject* centre) {
  GameObject* button =
      HudRect(canvas, def.name, {0.5f, 0}, {0.5f, 0.5f}, {def.x, kButtonLift}, {kButtonSize, kButtonSize});
  auto& body = Disc(*button, pal.panel);
  body.outlineColor = pal.panelEdge;
  body.outlineWidth = 6;

  // The negative inset makes the glow larger than the button, 190 + 32 = 222 units across, so it
  // shows around the rim.
  GameObject* vfx = HudFill(*button, "vfx", -16);
  vfx->AddComponent<HudGlow>();
  vfx->SetActive(false);

  // BuildHudPropPages finds this child by the name "Icon" to give the HunTianLing helper its
  // image, so the name must stay.
  auto& icon = HudFill(*button, "Icon")->AddComponent<UiImage>();
  icon.color = {0, 0, 0, 0};
  icon.symbol = def.icon;
  icon.symbolInset = 0.2f;

  auto& badge = Disc(*BadgeSpot(*button, "Badge"), kHudAccent);
  badge.outlineColor = pal.deep;
  badge.outlineWidth = 4;
  HudText(*BadgeSpot(*button, "Num"), 34, kHudWhite, TextAlign::Center, true).text = "0";

  GameObject* plus = BadgeSpot(*button, "Plus");
  auto& p = Disc(*plus, kPlusGreen);
  p.outlineColor = pal.deep;
  p.outlineWidth = 4;
  p.symbol = Symbol::Plus;
  p.symbolInset = 0.26f;
  plus->SetActive(false);

  GameObject* lock = button->CreateChild("Lock");
  Disc(*HudFill(*lock, "Veil"), Color{pal.deep.r, pal.deep.g, pal.deep.b, 0.8f});
  auto& padlock = HudFill(*lock, "Padlock")->AddComponent<UiImage>();
  padlock.color = {0, 0, 0, 0};
  padlock.symbol = Symbol::Lock;
  padlock.symbolInset = 0.3f;
  padlock.symbolColor = Color{1, 1, 1, 0.9f};
  // A locked prop has no count to show; its badge tells the level that opens it instead.
  GameObject* cover = BadgeSpot(*lock, "Cover");
  // Drawn with full alpha, whereas the palette's deep colour has 0.8, so the count badge does not
  // shine through. A prop with unlock level 5 would read "Lv5" here.
  auto& c = Disc(*cover, Color{pal.deep.r, pal.deep.g, pal.deep.b, 1});
  c.outlineColor = pal.panelEdge;
  c.outlineWidth = 4;
  HudText(*HudFill(*cover, "Level"), 24, pal.soft, TextAlign::Center, true).text =
      "Lv" + std::to_string(def.unlockLevel);
  lock->SetActive(false);

  // Added last: it looks for "Num", "Plus" and "Lock" as it comes alive.
  auto& indicator = button->AddComponent<PropIndicator>();
  // Both effects are templates shared by all three buttons, so a change to one of them shows on
  // every prop.
  indicator.boomVFX = boom;
  indicator.centerVFX = centre;
  return {&indicator, &ActiveLook(*button), vfx};
}

GameObject* UnlockEffect(Scene& scene, const char* name, bool sparkle) {
  GameObject* t = scene.CreateTemplate(name);
  auto& rt = t->AddComponent<RectTransform>();
  // A template has no parent to fill yet, so the stretching anchors are set by hand; a copy then
  // takes the whole rectangle of the parent it is placed under.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  t->AddComponent<HudBurst>().sparkle = sparkle;
  return t;
}

}  // namespace

void BuildHudPropButtons(ClassicUiController& ui, GameObject& canvas, Scene& scene, const HudPalette& pal) {
  GameObject* boom = UnlockEffect(scene, "PropUnlockBoom", false);
  GameObject* centre = UnlockEffect(scene, "PropUnlockCenter", true);
  const BuiltProp wheel =
      BuildProp(canvas, {op::kOnclickFlash, Symbol::Wheel, -kButtonSpacing, kFengHuoLunUnlockLevel}, pal, boom, centre);
  const BuiltProp sash =
      BuildProp(canvas, {op::kOnclickSameColor, Symbol::Sash, 0, kHunTianLingUnlockLevel}, pal, boom, centre);
  const BuiltProp spear =
      BuildProp(canvas, {op::kOnclickHammer, Symbol::Spear, kButtonSpacing, kHuoJianQiangUnlockLevel}, pal, boom, centre);
  // BuildHudPropPages reads these indicators to attach the presses and to place the masks, so this
  // function has to run before it.
  ui.fengHuoLunProp = wheel.indicator;
  ui.hunTianLingProp = sash.indicator;
  ui.huoJianQiangProp = spear.indicator;
  ui.fengHuoLun = wheel.look;
  ui.hunTianLing = sash.look;
  ui.huoJianQiang = spear.look;
  ui.fengHuoLunVFX = {wheel.vfx};
  ui.hunTianLingVFX = {sash.vfx};
  ui.huoJianQiangVFX = {spear.vfx};
}

}  // namespace qf
