// The popups around the end of a round: the rule card that starts a Rush or Move round, the two
// resurrection offers, the score banner and the two results pages. Each is a centred card over
// the dark backdrop, with its label slots and button slots in the order the game screen fills
// them. Static words on the cards come from the language table.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "scenes/HudCard.h"

namespace qf {

namespace {

const Color kGem{0.55f, 0.85f, 1, 1};

void RuleCard(GameObject& canvas, const char* name, const char* title, const char* rule, const HudPalette& pal) {
  HudCard c = MakeHudCard(canvas, name, 720, pal);
  c.popup.queue = false;  // shown at once, before anything else can be
  c.Static(HudWord(title), 72, kHudGold, 110);
  c.Static(HudWord(rule), 48, kHudWhite, 200);
  c.Static(HudWord("RuleDouble"), 40, pal.soft, 130);
  c.Buttons({{HudWord("Start"), true}});
}

void ResurrectOffer(GameObject& canvas, const char* name, bool video, const HudPalette& pal) {
  HudCard c = MakeHudCard(canvas, name, 600, pal);
  c.Static(HudWord("Relive"), 72, kHudGold, 110);
  c.Label(48, kHudWhite, 84);  // the score
  if (video)
    c.VideoLabel(64, 110);
  else
    c.IconLabel(Symbol::Diamond, kGem, 64, 110);
  c.Buttons({{HudWord("NoThanks"), false}, {HudWord(video ? "Watch" : "Revive"), true}});
}

void ResultsPage(GameObject& canvas, const char* name, bool modeLines, const HudPalette& pal) {
  HudCard c = MakeHudCard(canvas, name, modeLines ? 1000 : 860, pal);
  c.Static(HudWord("GameOver"), 64, kHudGold, 100);
  c.Label(120, kHudWhite, 150);  // 1: score
  for (int i = 2; i <= (modeLines ? 7 : 5); ++i) c.Label(44, i == 3 ? kHudGold : kHudWhite, 72);
  // The page leads back to the menu, so its button says so.
  c.Buttons({{HudWord("Continue"), true}});
  // The page's own button only closes it; what follows is the page's hide-finished handler.
  // The game screen fills no button slot of a results page, but the slot is there to press.
  Popup* page = &c.popup;
  c.popup.buttonSlots.back()->onClick = [page] { page->Hide(); };
}

}  // namespace

void BuildHudRoundEnd(GameObject& canvas, const HudPalette& pal) {
  RuleCard(canvas, "Rush Rule", "RushMode", "RushRule", pal);
  RuleCard(canvas, "Move Rule", "MoveMode", "MoveRule", pal);
  ResurrectOffer(canvas, "Diamond Resurrect Popup", false, pal);
  ResurrectOffer(canvas, "Rv Resurrect Popup", true, pal);
  {
    HudCard c = MakeHudCard(canvas, "Game Over Text", 300, pal);
    c.popup.modal = false;
    c.popup.autoHideSeconds = 1.2;
    c.Static(HudWord("GameOver"), 64, kHudGold, 100);
    c.Label(80, kHudWhite, 110);
  }
  ResultsPage(canvas, "Settlement", false, pal);
  ResultsPage(canvas, "New Settlement", true, pal);
}

void BuildHudRewards(GameObject& canvas, const HudPalette& pal) {
  {
    HudCard c = MakeHudCard(canvas, "Rv Popup", 620, pal);
    c.Static(HudWord("RvOfferTitle"), 68, kHudGold, 110);
    c.Static(HudWord("RvOffer"), 44, kHudWhite, 120);
    c.IconLabel(Symbol::Diamond, kGem, 64, 110);  // "x 35"
    c.Buttons({{HudWord("NoThanks"), false}, {HudWord("Watch"), true}});
    // The offer is a gift, never a wall: "No thanks" puts it away. The game screen fills only
    // the watch button, so that one alone is a slot.
    Popup* offer = &c.popup;
    c.popup.buttonSlots.front()->onClick = [offer] { offer->Hide(); };
    c.popup.buttonSlots.erase(c.popup.buttonSlots.begin());
  }
  {
    // The payment: it comes and goes by itself while the diamonds fly to the counter.
    HudCard c = MakeHudCard(canvas, "Rv Reward", 360, pal);
    c.popup.modal = false;
    c.popup.autoHideSeconds = 1.5;
    c.Static(HudWord("RvRewardTitle"), 64, kHudGold, 100);
    c.IconLabel(Symbol::Diamond, kGem, 80, 130);  // "+ 35"
  }
}

}  // namespace qf
