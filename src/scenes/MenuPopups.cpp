// The menu's popups: settings (switches, rating, contact, privacy, language), the language
// choice, the four unlock tips, the unlock notice, and the rating popup with its toast.
#include "data/LanguageCode.h"
#include "data/SceneContract.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Toggle.h"
#include "scenes/MenuScene.h"
#include "scenes/ShellCards.h"
#include "ui/LanguageApply.h"
#include "ui/MainMenuManager.h"
#include "ui/SettingHandler.h"

namespace qf {

namespace {

// Lays the settings card from the top down: each ShellCard call places its row and moves the
// card's cursor, so the order of calls is the order on screen. SettingHandler sits on the popup's
// own object, and the switches and buttons reach it through a raw pointer, so it has to live as
// long as they do.
void BuildSettings(GameObject& canvas, const ShellConfig& config, const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, popup::kSettings, 880, 900, pal);
  c.Caption("Settings", 64, kHudGold, 110);
  auto& handler = c.popup.gameObject().AddComponent<SettingHandler>();
  handler.privacyUrl = config.privacyUrl;
  handler.bgmToggle = &c.Switch("OnBgmToggleChanged", "Music");
  handler.audioEffectsToggle = &c.Switch("OnAudioEffectsToggleChanged", "SoundEffects");
  handler.vibrationToggle = &c.Switch("OnVibrationToggleChanged", "Vibration");
  SettingHandler* h = &handler;
  handler.bgmToggle->onValueChanged = [h](bool on) { h->OnBgmToggleChanged(on); };
  handler.audioEffectsToggle->onValueChanged = [h](bool on) { h->OnAudioEffectsToggleChanged(on); };
  handler.vibrationToggle->onValueChanged = [h](bool on) { h->OnVibrationToggleChanged(on); };
  c.Gap(30);
  // Two buttons share the row. The 880 wide card less a margin of 60 at each side leaves 760, less
  // the gap of 30 is 730, so each button is 365 wide. The returned list keeps the order given
  // here, which is why index 1 is the language button.
  auto row1 = c.Buttons({{"RateUs", "RateUs"}, {"OpenPopup", "Language"}}, false, 120);
  row1[0]->onClick = [h] { h->RateUs(); };
  auto row2 = c.Buttons({{"ContactUs", "ContactUs"}, {"OpenPrivacy", "Privacy"}}, false, 120);
  row2[0]->onClick = [h] { h->ContactUs(); };
  row2[1]->onClick = [h] { h->OpenPrivacy(); };
  // The language button opens the choice over the settings.
  Button* lang = row1[1];
  GameObject* root = &canvas;
  // The popup component is looked up at the click, so a canvas without a LanguagePopup makes this
  // button do nothing.
  lang->onClick = [root] {
    if (LanguagePopup* p = root->GetComponent<LanguagePopup>()) p->OpenPopup();
  };
  c.CloseCross();
}

// Stacks one full-width button per language and gives each a mark that holds both of its looks,
// chosen and not chosen.
void BuildLanguage(GameObject& canvas, const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, popup::kLanguage, 760, 760, pal);
  c.Caption("Language", 64, kHudGold, 120);
  GameObject* root = &canvas;
  // Turns a LanguageApply method into a click handler. The canvas pointer and the method are
  // captured by value, since the handler outlives this function, and the component is looked up at
  // the click.
  auto apply = [root](void (LanguageApply::*op)()) {
    return [root, op] {
      if (LanguageApply* a = root->GetComponent<LanguageApply>()) (a->*op)();
    };
  };
  struct Choice {
    const char* name;
    const char* label;
    void (LanguageApply::*op)();
    int language;
  };
  for (const Choice& ch : {Choice{"SetEnglish", "English", &LanguageApply::SetEnglish, kLanguageEnglish},
                           Choice{"SetSimplifiedChinese", "SimplifiedChinese", &LanguageApply::SetSimplifiedChinese,
                                  kLanguageChineseSimplified},
                           Choice{"SetTraditionalChinese", "TraditionalChinese", &LanguageApply::SetTraditionalChinese,
                                  kLanguageChineseTraditional}}) {
    // A list of one gives the button the whole 640 units between the margins. Each row takes 120
    // plus 30 below it, so the three end at 50 + 120 + 450 = 620 of the card's 760.
    Button* b = c.Buttons({{ch.name, ch.label}}, false, 120)[0];
    b->onClick = apply(ch.op);
    // The language in use is the filled one, as a main action looks.
    auto& mark = b->gameObject().AddComponent<LanguageChoiceMark>();
    mark.language = ch.language;
    // The caption is found by the name ShellButton gives it. Renaming it there would leave the
    // mark without its text and raise no error here.
    if (GameObject* caption = b->gameObject().FindChild("Caption")) mark.caption = caption->GetComponent<Text>();
    mark.chosenFace = kHudAccent;
    // The unchosen look is copied from the button as ShellButton has just made it, so it follows
    // that style with no second set of colours here. It has to be read before anything recolours
    // the button.
    mark.otherFace = b->color;
    mark.chosenOutline = Color{0, 0, 0, 0};
    mark.otherOutline = b->outlineColor;
    mark.otherOutlineWidth = b->outlineWidth;
    mark.chosenInk = kHudInk;
    mark.otherInk = kHudWhite;
  }
  c.CloseCross();
}

// One tip: a title, a line, one button (the slot the menu fills) and a cross that declines.
void BuildTip(GameObject& canvas, const char* name, const char* title, const char* text, const char* button,
              const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, name, 860, 620, pal);
  c.Caption(title, 60, kHudGold, 110);
  c.Caption(text, 42, kHudWhite, 200);
  c.Gap(40);
  Button* b = c.Buttons({{"Button1", button}}, true).front();
  // The button has no click handler at this point. Code that shows the tip reaches it as
  // buttonSlots[0], so nothing may be pushed before it.
  c.popup.buttonSlots.push_back(b);
  c.CloseCross();
}

void BuildNotice(GameObject& canvas, const HudPalette& pal) {
  ShellCard c = MakeShellCard(canvas, popup::kUnlockNotice, 800, 460, pal);
  // The notice's text is left blank here and is reached as labelSlots[0].
  c.Slot(64, kHudGold, 160);
  c.Gap(40);
  // The handler keeps the Popup and not the ShellCard, because the card is a local that is gone
  // when this function returns.
  Popup* p = &c.popup;
  Button* ok = c.Buttons({{"Button1", "OK"}}, true).front();
  ok->onClick = [p] { p->Hide(); };
  c.popup.buttonSlots.push_back(ok);
}

}  // namespace

void BuildMenuPopups(GameObject& canvas, const ShellConfig& config, const HudPalette& pal) {
  BuildSettings(canvas, config, pal);
  BuildLanguage(canvas, pal);
  BuildTip(canvas, popup::kRushUnlockTip1, "RushLocked", "RushTip1", "OK", pal);
  BuildTip(canvas, popup::kRushUnlockTip2, "RushLocked", "RushTip2", "UnlockButton", pal);
  BuildTip(canvas, popup::kMoveUnlockTip1, "MoveLocked", "MoveTip1", "OK", pal);
  BuildTip(canvas, popup::kMoveUnlockTip2, "MoveLocked", "MoveTip2", "UnlockButton", pal);
  BuildNotice(canvas, pal);
  BuildFeedbackPopup(canvas, pal);
  // Over the mode card's picture: the tabs, Play and the banner fill the bottom of the menu.
  BuildToastPopup(canvas, 930);
}

}  // namespace qf
