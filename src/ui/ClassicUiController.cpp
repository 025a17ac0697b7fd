/*
 * Carries the events of a round onto the game screen. The score, level, weight and progress
 * methods store the value first and write it to a widget only if the scene has set one, so the
 * stored values hold even with no widget attached. The prop, mouth and frame methods drive
 * animators through parameters and triggers. Notices are recorded in the notices list first and
 * then go to ShowNotice, which shows the popup directly instead of passing through the popup
 * queue.
 */
#include "ui/ClassicUiController.h"

#include "board/Player.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/PropIndicator.h"

namespace qf {

namespace {

// Without a text table the result is the literal "unset", so callers can still build a caption.
std::string Label(const std::string& label) {
  const TextRepo* repo = MasterManager::TextRepo();
  return repo ? repo->GetTextByLabel(label) : std::string("unset");
}

}  // namespace

void ClassicUiController::UpdateScore(int score) {
  shownScore = score;
  if (scoreText) scoreText->text = std::to_string(score);
}

void ClassicUiController::UpdateLevel(int level) {
  shownLevel = level;
  if (levelText) levelText->text = Label("Level") + " " + std::to_string(level);
  if (mapBg) mapBg->SetInteger(anim::kLevel, level);
}

// The number goes to the badge's child named "Text", so 3 reads "x3". shownWeight changes even
// when the badge or that child is absent.
void ClassicUiController::UpdateWeight(int value) {
  shownWeight = value;
  if (!weight) return;
  if (GameObject* child = weight->FindChild("Text"))
    if (Text* t = child->GetComponent<Text>()) t->text = "x" + std::to_string(value);
}

void ClassicUiController::SetLevelIndicator(float progress) {
  levelProgress = progress;
  if (slider) slider->SetValue(progress);
}

// A prop is open once the inventory's highestLevel, not the level of this round, reaches its
// unlock level, so a prop earned earlier stays open in a new round. A tutorial round locks the
// props whatever the level. Without an inventory the buttons keep their last state.
void ClassicUiController::UpdatePropIndicators() {
  const Inventory* inv = MasterManager::Inventory();
  if (!inv) return;
  const bool tutorialRound = _player && _player->tutorialRound;
  struct PropLine {
    PropIndicator* indicator;
    int unlockLevel;
    int count;
  };
  for (const PropLine b : {PropLine{fengHuoLunProp, kFengHuoLunUnlockLevel, inv->flash},
                         PropLine{hunTianLingProp, kHunTianLingUnlockLevel, inv->sameColor},
                         PropLine{huoJianQiangProp, kHuoJianQiangUnlockLevel, inv->hammer}}) {
    if (!b.indicator) continue;
    if (inv->highestLevel >= b.unlockLevel && !tutorialRound)
      b.indicator->UpdateIndicator(b.count);
    else
      b.indicator->Lock();
  }
}

void ClassicUiController::SetPropActive(Animator* look, const std::vector<GameObject*>& vfx, bool active) {
  if (look) look->SetBool(anim::kIsActive, active);
  for (GameObject* o : vfx)
    if (o) o->SetActive(active);
}

void ClassicUiController::ActivateFengHuoLun() { SetPropActive(fengHuoLun, fengHuoLunVFX, true); }
void ClassicUiController::ActivateHunTianLing() { SetPropActive(hunTianLing, hunTianLingVFX, true); }
void ClassicUiController::ActivateHuoJianQiang() { SetPropActive(huoJianQiang, huoJianQiangVFX, true); }
void ClassicUiController::DeactivateFengHuoLun() { SetPropActive(fengHuoLun, fengHuoLunVFX, false); }
void ClassicUiController::DeactivateHunTianLing() { SetPropActive(hunTianLing, hunTianLingVFX, false); }
void ClassicUiController::DeactivateHuoJianQiang() { SetPropActive(huoJianQiang, huoJianQiangVFX, false); }

void ClassicUiController::OpenMouse() {
  mouthOpen = true;
  if (mouse) mouse->SetInteger(anim::kMouseState, 1);
}

// Biting counts as an open mouth; only CloseMouse clears mouthOpen.
void ClassicUiController::MouseBite() {
  mouthOpen = true;
  if (mouse) mouse->SetInteger(anim::kMouseState, 2);
}

void ClassicUiController::CloseMouse() {
  mouthOpen = false;
  if (mouse) mouse->SetInteger(anim::kMouseState, 3);
}

// Answers from the clip the animator reports, compared by name, because SetFrame keeps no record
// of the state it was asked for. Renaming the "Redlight" clip would make this false for good.
bool ClassicUiController::IsFrameRed() const { return mapFrame && mapFrame->currentClip() == "Redlight"; }

void ClassicUiController::SetFrame(FrameState state) {
  if (!mapFrame) return;
  switch (state) {
    case FrameState::Normal: mapFrame->SetTrigger(anim::kTurnNormal); break;
    case FrameState::Red: mapFrame->SetTrigger(anim::kTurnRed); break;
    case FrameState::Blue: mapFrame->SetTrigger(anim::kTurnBlue); break;
  }
}

// The labels are set before Show so that the popup appears with its new words. If the scene lacks
// the popup nothing is shown, though the caller has already recorded the notice.
void ClassicUiController::ShowNotice(const std::string& popupName, const std::vector<std::string>& labels) {
  const Scene* scene = gameObject().scene();
  Popup* popup = scene ? FindPopup(*scene, popupName) : nullptr;
  if (!popup) return;
  popup->SetLabels(labels);
  popup->Show();
  // A notice is news about the board; a card that asks the player something stays on top of
  // it (in the order those cards came up) rather than have the notice written across it.
  for (Popup* p : scene->FindObjectsOfType<Popup>())
    if (p != popup && p->modal && p->visible()) p->gameObject().SetAsLastSibling();
}

void ClassicUiController::ShowLevelUp(const std::string& text) {
  notices.push_back("LevelUp:" + text);
  ShowNotice(popup::kLevelUp, {Label("Level UP !"), text});
}

// Three calls leave newRecordNotices at 3 and three "NewRecord" entries in the list, but raise the
// ribbon once.
void ClassicUiController::NewRecordNotice() {
  ++newRecordNotices;
  notices.push_back("NewRecord");
  // The board asks after every turn while the score stays above the old record; the ribbon is
  // news only the first time, and shown again and again it would never leave the screen.
  if (newRecordShown_) return;
  newRecordShown_ = true;
  ShowNotice(popup::kNewRecord, {Label("New Record!")});
}

// "Combo" and "x2" are recorded as "ScoreTips:Combo x2" but reach the popup as two separate
// labels.
void ClassicUiController::ShowScoreTips(const std::string& desc, const std::string& number) {
  notices.push_back("ScoreTips:" + desc + " " + number);
  ShowNotice(popup::kScoreTips, {desc, number});
}

void ClassicUiController::ShowRvButton() {
  if (rvIcon) rvIcon->SetActive(true);
}

void ClassicUiController::HideRvButton() {
  if (rvIcon) rvIcon->SetActive(false);
}

}  // namespace qf
