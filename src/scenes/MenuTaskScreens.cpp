// The menu's task row template and its popup "Task": the title, the reward icons, one progress
// row per sub-task and the collect button, all made from templates as the popup fills itself.
#include "data/SceneContract.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudCard.h"
#include "scenes/MenuScene.h"
#include "scenes/ShellCards.h"
#include "scenes/TaskButtonFace.h"
#include "tasks/TaskButton.h"
#include "tasks/TaskPopup.h"

namespace qf {

namespace {

// The same blue as the diamond counter in BuildMenuScene. A change to one should be made to the
// other.
const Color kGem{0.37f, 0.84f, 1.f, 1};
constexpr float kRowWidth = 740;
// Named because BuildTaskPopup uses it twice: for the card itself and to work out the space left
// for the rows.
constexpr float kTaskCardHeight = 1040;

// A template of the interface: a rectangle of `size` outside the scene, cloned under a parent.
GameObject* InterfaceTemplate(Scene& scene, const std::string& name, Vec2 size) {
  // The object is made as a template and not as part of the scene, so it does not show by itself.
  GameObject* t = scene.CreateTemplate(name);
  auto& rt = t->AddComponent<RectTransform>();
  rt.sizeDelta = size;
  return t;
}

// One reward kind: its pictogram and, at "BG/Text", the amount.
GameObject* RewardIcon(Scene& scene, const char* name, Symbol symbol, Color color, const HudPalette& pal) {
  GameObject* t = InterfaceTemplate(scene, name, {200, 120});
  auto& face = t->AddComponent<UiImage>();
  face.color = pal.deep;
  face.radius = 60;
  face.outlineColor = pal.panelEdge;
  face.outlineWidth = 4;
  auto& icon = HudRect(*t, "Icon", {0, 0.5f}, {0, 0.5f}, {14, 0}, {92, 92})->AddComponent<UiImage>();
  icon.color = {0, 0, 0, 0};
  icon.symbol = symbol;
  icon.symbolColor = color;
  icon.symbolInset = 0.04f;
  GameObject* bg = HudSpan(*t, "BG", {0.5f, 0}, {1, 1});
  // The amount is left blank in the template and is written into each copy.
  Text& amount = HudText(*HudFill(*bg, "Text"), 48, kHudWhite, TextAlign::Left, true);
  amount.shadowColor = kHudShadow;
  return t;
}

// The template of one sub-task's row: text at the left, count at the right, bar below. In the
// height of 130 the texts cover 12 to 76 from the top, and the bar takes 76 to 108, so a larger
// text height would run into the bar.
GameObject* ProgressRow(Scene& scene, const HudPalette& pal) {
  GameObject* t = InterfaceTemplate(scene, "Progress Row", {kRowWidth, 130});
  auto& face = t->AddComponent<UiImage>();
  face.color = pal.deep;
  face.radius = 28;
  GameObject* text = HudRect(*t, "Text", {0, 1}, {0, 1}, {28, -12}, {kRowWidth - 220, 64});
  HudText(*text, 38, kHudWhite, TextAlign::Left, true);
  GameObject* count = HudRect(*t, "Count", {1, 1}, {1, 1}, {-28, -12}, {170, 64});
  HudText(*count, 38, kHudGold, TextAlign::Right, true);
  GameObject* bar = HudRect(*t, "Bar", {0.5f, 0}, {0.5f, 0}, {0, 22}, {kRowWidth - 56, 32});
  auto& slider = bar->AddComponent<Slider>();
  // The slider just displays progress, so the player must not be able to drag it.
  slider.interactable = false;
  slider.trackColor = Color{0, 0, 0, 0.45f};
  slider.fillColor = kHudAccent;
  return t;
}

// The button has neither a caption text nor a click handler yet, and both are up to the code that
// copies the template. The radius of 65 is half its height.
GameObject* CollectButton(Scene& scene) {
  GameObject* t = InterfaceTemplate(scene, op::kGetReward, {560, 130});
  auto& b = t->AddComponent<Button>();
  b.radius = 65;
  b.color = kHudAccent;
  HudText(*HudFill(*t, "Caption", 16), 46, kHudInk, TextAlign::Center, true);
  return t;
}

}  // namespace

GameObject* BuildTaskButtonTemplate(Scene& scene, const HudPalette& pal) {
  GameObject* t = InterfaceTemplate(scene, op::kOpenTask, {310, 130});
  auto& b = t->AddComponent<Button>();
  b.radius = 40;
  b.color = pal.panel;
  b.outlineColor = pal.panelEdge;
  b.outlineWidth = 4;
  GameObject* title = HudRect(*t, "Title", {0.5f, 1}, {0.5f, 1}, {0, -10}, {280, 52});
  HudText(*title, 32, kHudWhite, TextAlign::Center, true);
  auto& icon = HudRect(*t, "Icon", {0, 0}, {0, 0}, {22, 14}, {56, 56})->AddComponent<UiImage>();
  icon.color = {0, 0, 0, 0};
  icon.symbol = Symbol::Gift;
  icon.symbolColor = kHudGold;
  icon.symbolInset = 0.04f;
  // The countdown: TaskButton writes it while the task is Ready. Until then it is blank.
  GameObject* left = HudRect(*t, "Text", {0, 0}, {0, 0}, {84, 10}, {210, 64});
  HudText(*left, 42, kHudWhite, TextAlign::Center, true);
  GameObject* state = HudRect(*t, "State", {0, 0}, {0, 0}, {84, 10}, {210, 64});
  HudText(*state, 38, kHudWhite, TextAlign::Center, true);
  // The state word fills the same rectangle as the countdown, so one of the two has to be off at a
  // time. The template starts with the countdown's text on.
  state->SetActive(false);
  t->AddComponent<TaskButton>();
  auto& look = t->AddComponent<TaskButtonFace>();
  // The ready face and icon colours repeat those set on the button and icon above, so a fresh copy
  // already has them before the face component changes anything.
  look.readyColor = pal.panel;
  look.readyTitle = pal.soft;
  look.readyIcon = kHudGold;
  look.collectedColor = pal.deep;
  return t;
}

// Lays out the task card and gives TaskPopup the parents and templates it fills itself from. No
// reward icon, progress row or collect button is put on the card here.
void BuildTaskPopup(GameObject& canvas, Scene& scene, const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, popup::kTask, 880, kTaskCardHeight, pal);
  auto& task = c.popup.gameObject().AddComponent<TaskPopup>();
  task.title = &c.Slot(64, kHudGold, 110);
  c.Caption("TaskRewards", 36, pal.soft, 60);
  // Placed at the cursor by hand, so the Gap below has to make room for it: 130 for the icons and
  // 20 of space.
  GameObject* rewards = HudRect(c.card, "Rewards", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor}, {kRowWidth, 130});
  rewards->AddComponent<StackLayout>().spacing = 20;
  c.Gap(150);
  // The rows and the collect button stack in the rest of the card, centred.
  const float left = kTaskCardHeight - c.cursor - 40;
  GameObject* rows = HudRect(c.card, "Rows", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor}, {kRowWidth, left});
  auto& stack = rows->AddComponent<StackLayout>();
  stack.vertical = true;
  stack.spacing = 26;
  task.rewardParent = rewards;
  task.taskParent = rows;
  // The popup gets one template for each thing it copies. The four reward icons share one builder
  // and differ in name, symbol and colour.
  task.progressRow = ProgressRow(scene, pal);
  task.getRewardButton = CollectButton(scene);
  task.diamondIcon = RewardIcon(scene, "Diamond", Symbol::Diamond, kGem, pal);
  task.fengHuoLunIcon = RewardIcon(scene, "FengHuoLun", Symbol::Wheel, Color{1.f, 0.55f, 0.25f, 1}, pal);
  task.hunTianLingIcon = RewardIcon(scene, "HunTianLing", Symbol::Sash, Color{1.f, 0.42f, 0.5f, 1}, pal);
  task.huoJianQiangIcon = RewardIcon(scene, "HuoJianQiang", Symbol::Spear, kHudGold, pal);
  c.CloseCross();
}

}  // namespace qf
