/*
 * Adds the shell's parts to a canvas that BuildGameScene has already filled. BuildGameShell puts
 * the link helper on the canvas, builds the pause panel and the popups, dresses the tutorial layer
 * and creates the rating helper. Existing objects are found by name, and a missing one is skipped.
 * The panel's controls call back into ClassicUiController through a raw pointer, so the controller
 * has to outlive them.
 */
#include "scenes/GameShell.h"

#include "board/Player.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "scenes/ShellCards.h"
#include "scenes/look/ShellLooks.h"
#include "ui/AutoText.h"
#include "ui/ClassicUiController.h"
#include "ui/CommonUtils.h"
#include "ui/RateHelper.h"

namespace qf {

namespace {

// The shade's window starts tall and closes onto the rows in play.
constexpr Vec3 kShadeOpening{1, 3, 1};

void BuildPausePanel(ClassicUiController& ui, GameObject& canvas, const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, popup::kPausePanel, 880, 1200, pal);
  c.Caption("Paused", 72, kHudGold, 120);
  // This row is placed by hand at the card's cursor, which HudRect does not move. The Gap(90)
  // below makes room for it: 70 for the row's height and 20 of spacing.
  GameObject* best = HudRect(c.card, "Record", {0.5f, 1}, {0.5f, 1}, {0, -c.cursor}, {760, 70});
  // The caption fills the left half and is aligned right, the value fills the right half and is
  // aligned left, so the two meet in the middle whatever their lengths. The value's offset of 16
  // keeps them apart.
  GameObject* caption = HudSpan(*best, "Caption", {0, 0}, {0.5f, 1});
  HudText(*caption, 44, pal.soft, TextAlign::Right, false);
  caption->AddComponent<AutoText>().label = "Best";
  GameObject* value = HudSpan(*best, "recordOverSettings", {0.5f, 0}, {1, 1});
  value->GetComponent<RectTransform>()->SetOffsetMin({16, 0});
  ui.recordOverSettings = &HudText(*value, 44, kHudWhite, TextAlign::Left, true);
  c.Gap(90);
  // The handlers run long after this function has returned, so they capture this pointer by value.
  ClassicUiController* u = &ui;
  ui.bgmToggle = &c.Switch("OnBgmToggleChanged", "Music");
  ui.audioEffectsToggle = &c.Switch("OnAudioEffectsToggleChanged", "SoundEffects");
  ui.vibrationToggle = &c.Switch("OnVibrationToggleChanged", "Vibration");
  ui.bgmToggle->onValueChanged = [u](bool on) { u->OnBgmToggleChanged(on); };
  ui.audioEffectsToggle->onValueChanged = [u](bool on) { u->OnAudioEffectsToggleChanged(on); };
  ui.vibrationToggle->onValueChanged = [u](bool on) { u->OnVibrationToggleChanged(on); };
  c.Gap(30);
  c.Buttons({{"ClosePausePanel", "Resume"}}, true)[0]->onClick = [u] { u->ClosePausePanel(); };
  auto row = c.Buttons({{"OnclickRestart", "Restart"}, {"OnclickQuit", "Quit"}}, false);
  row[0]->onClick = [u] { u->OnclickRestart(); };
  row[1]->onClick = [u] { u->OnclickQuit(); };
  auto small = c.Buttons({{"RateUs", "RateUs"}, {"ContactUs", "ContactUs"}}, false, 110);
  small[0]->onClick = [u] { u->RateUs(); };
  small[1]->onClick = [u] { u->ContactUs(); };
  // The pause button opens the panel; its object keeps the name "Pause".
  if (GameObject* pause = canvas.FindChild("Pause"))
    if (Button* b = pause->GetComponent<Button>()) {
      // Reached only if the canvas has a "Pause" child with a Button; otherwise the panel is built
      // but nothing here opens it.
      b->interactable = true;
      b->onClick = [u] { u->OpenPausePanel(); };
    }
}

// Works on the bare rectangles BuildTutorialLayer made; without the layer nothing happens. The
// draw orders stack the parts: shade 100, words 101, hand 102, so the shade cannot cover the words
// or the hand.
void DecorateTutorial(GameObject& canvas) {
  GameObject* layer = canvas.FindChild("TutorialLayer");
  if (!layer) return;
  // Above the board and the HUD, below the popups.
  if (GameObject* shade = layer->FindChild("TutorialShade")) {
    shade->SetLocalScale(kShadeOpening);
    shade->AddComponent<TutorialShadeLook>().order = 100;
  }
  if (GameObject* hand = layer->FindChild("Click")) {
    // The first step's hand shows as soon as the layer does; later steps show theirs at rest.
    hand->SetActive(true);
    if (auto* rt = hand->GetComponent<RectTransform>()) {
      // With the pivot below, the point placed on the target lies 150 x 0.35 = 52.5 from the left
      // edge and 150 x 0.85 = 127.5 from the bottom. Both scale with this size.
      rt->sizeDelta = {150, 150};
      rt->pivot = {0.35f, 0.85f};  // the fingertip is where the hand stands
    }
    auto& img = hand->AddComponent<UiImage>();
    img.color = {0, 0, 0, 0};
    img.symbol = Symbol::Hand;
    img.symbolColor = kHudWhite;
    img.symbolInset = 0.02f;
    img.order = 102;
  }
  if (GameObject* text = layer->FindChild("text")) {
    // The layer keeps it over the top of the board, away from the notices (TutorialLayerFit).
    if (auto* rt = text->GetComponent<RectTransform>()) rt->sizeDelta = {980, 90};
    Text& t = HudText(*text, 48, kHudWhite, TextAlign::Center, true);
    t.shadowColor = kHudShadow;
    t.order = 101;
    text->AddComponent<AutoText>().label = "TutorialTip";
  }
}

}  // namespace

// Without a controller in `refs` nothing is built, not even the rating helper. `links` and `prefs`
// are handed on as raw pointers, so their owners must keep them alive while the scene uses them.
void BuildGameShell(const GameSceneRefs& refs, Scene& scene, Mode mode, const ShellConfig& config, UrlOpener* links,
                    PreferenceStore* prefs) {
  if (!refs.ui) return;
  ClassicUiController& ui = *refs.ui;
  GameObject& canvas = ui.gameObject();
  const HudPalette pal = HudPaletteOf(mode);
  auto& utils = canvas.AddComponent<CommonUtils>();
  utils.links = links;
  utils.supportEmail = config.supportEmail;
  utils.marketUrl = config.marketUrl;
  utils.privacyUrl = config.privacyUrl;
  BuildPausePanel(ui, canvas, pal);
  BuildFeedbackPopup(canvas, pal);
  BuildToastPopup(canvas);
  DecorateTutorial(canvas);
  scene.CreateObject("RateHelper")->AddComponent<RateHelper>().prefs = prefs;
}

}  // namespace qf
