/*
 * Runs the main menu: it fills the counters, builds the task buttons, moves between the mode
 * pages, sells the locked modes for coins and opens the popups. Settings and inventory are fetched
 * from MasterManager at each use, and the labels are copies that must be refreshed after a change.
 * A locked mode goes from its page to a tip, from the tip's confirmation to Unlock, and from there
 * to a notice whose closing refreshes the locks. Popups are looked up by name in the menu's own
 * scene, and a missing one mostly just ends the action.
 */
#include "ui/MainMenuManager.h"

#include <string>

#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "data/RegistryCalls.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "services/AuthManager.h"
#include "services/MopubHelper.h"
#include "tasks/TaskButton.h"
#include "tasks/TaskManager.h"
#include "ui/StorePage.h"
#include "tasks/TaskPopup.h"
#include "ui/LanguageApply.h"

namespace qf {

namespace {

constexpr const char* kGreetingClip = "interactive";
constexpr const char* kIdleClip = "normal";

Popup* FindIn(const GameObject& obj, const char* name) {
  const Scene* scene = obj.scene();
  return scene ? FindPopup(*scene, name) : nullptr;
}


}  // namespace

void MainMenuManager::Awake() {
  if (TextRepo* repo = MasterManager::TextRepo()) StartCoroutine(ReadLanguageConfig(*repo));
}

void MainMenuManager::Start() {
  UpdateDiamondText();
  UpdateCoinText();
  // Must come before UpdateTaskButtons, which does nothing without a task manager. A reference
  // that is already set is kept.
  if (!taskManager) taskManager = engine().FindObjectOfType<TaskManager>(true);
  if (!authManager) authManager = engine().FindObjectOfType<AuthManager>(true);
  UpdateTaskButtons();
  UpdateLockStatus();
  Invoke(
      "SetDefaultMode", [this] { SetDefaultMode(); }, kDefaultModeDelay);
  ShowBanner();
  UpdateBestScore();
}

void MainMenuManager::UpdateDiamondText() {
  const Inventory* inv = MasterManager::Inventory();
  if (inv && diamondText) diamondText->text = std::to_string(inv->diamond);
}

void MainMenuManager::UpdateCoinText() {
  const Inventory* inv = MasterManager::Inventory();
  if (inv && coinText) coinText->text = std::to_string(inv->coins);
}

// Adds one button per current task and removes none, so it is meant to run once per menu; a second
// call would list the tasks twice.
void MainMenuManager::UpdateTaskButtons() {
  if (!taskManager || !taskParent || !taskButtonTemplate) return;
  for (Task& task : taskManager->currentTasks) {
    GameObject* clone = engine().Instantiate(*taskButtonTemplate, taskParent);
    // Named after the operation it runs, like every control; "index" tells the buttons apart.
    clone->SetName(taskButtonTemplate->name());
    clone->SetActive(true);
    if (TaskButton* b = clone->GetComponent<TaskButton>()) b->task = &task;
    // The button and its click handler keep the task's address, not a copy, so the entries of
    // currentTasks must stay where they are for as long as the buttons exist.
    Task* t = &task;
    if (Button* ui = clone->GetComponent<Button>()) ui->onClick = [this, t] { OpenTask(*t); };
  }
}

void MainMenuManager::OpenTask(Task& task) {
  Popup* popup = FindIn(gameObject(), popup::kTask);
  if (!popup) return;
  TaskPopup* content = popup->gameObject().GetComponent<TaskPopup>();
  Task* t = &task;
  // All tasks share one popup, so its handler is replaced at each opening and the content is
  // filled when the popup starts to show. Handlers left from the previous task would fill it with
  // the wrong data.
  popup->showStarted.Replace({[this, popup, content, t] {
    if (!content) return;
    content->task = t;
    content->collected = [this] { UpdateDiamondText(); };
    content->SetData();
    // The collect button is made anew with each filling; it is the popup's one button slot.
    popup->buttonSlots.clear();
    // With no collect button the slot list stays empty, so no button of an earlier filling remains
    // reachable through it.
    if (content->collectButton) popup->buttonSlots.push_back(content->collectButton);
  }});
  popup->hideStarted.Replace({[this] { UpdateDiamondText(); }});
  popup->Show();
}

// Besides the start of the menu, this runs when the unlock notice closes. Until then the cover of
// a freshly unlocked mode stays active, which leaves its opening animation something to play on.
void MainMenuManager::UpdateLockStatus() {
  const Settings* settings = MasterManager::Settings();
  if (settings) {
    if (rushLock) rushLock->SetActive(!settings->isRushUnlocked);
    if (moveLock) moveLock->SetActive(!settings->isMoveUnlocked);
  }
  Invoke(
      "UpdateLockAnim", [this] { UpdateLockAnim(); }, kLockAnimDelay);
}

void MainMenuManager::UpdateLockAnim() {
  const Settings* settings = MasterManager::Settings();
  const Inventory* inv = MasterManager::Inventory();
  if (!settings || !inv) return;
  // Only a lock the player can afford shakes. Coins equal to the price are enough, the same limit
  // that SetRushMode and Unlock use.
  if (!settings->isRushUnlocked && inv->coins >= rushPrice && rushAnim) rushAnim->SetTrigger(lockanim::kShake);
  if (!settings->isMoveUnlocked && inv->coins >= movePrice && moveAnim) moveAnim->SetTrigger(lockanim::kShake);
}

void MainMenuManager::ShowBanner() {
  if (MopubHelper* ads = engine().FindObjectOfType<MopubHelper>(true)) ads->ShowBanner();
}

// Moves to the page of the mode already stored and changes no setting.
void MainMenuManager::SetDefaultMode() {
  const Settings* settings = MasterManager::Settings();
  if (!settings || !myController) return;
  switch (settings->mode) {
    case Mode::Classic: myController->GoTo(node::kClassicUi); break;
    case Mode::Rush: myController->GoTo(node::kRushUi); break;
    case Mode::Move: myController->GoTo(node::kMoveUi); break;
  }
}

void MainMenuManager::SetClassicMode() {
  if (Settings* settings = MasterManager::Settings()) settings->mode = Mode::Classic;
  if (myController) myController->GoTo(node::kClassicUi);
}

// An unlocked mode is selected and its page shown. A locked one only shows its page with a tip on
// top: the first tip when coins are short, the second, which can buy, when they suffice. At a
// price of 500, 499 coins open the first and 500 the second.
void MainMenuManager::SetRushMode() {
  Settings* settings = MasterManager::Settings();
  const Inventory* inv = MasterManager::Inventory();
  if (!settings || !inv) return;
  if (settings->isRushUnlocked) {
    settings->mode = Mode::Rush;
    if (myController) myController->GoTo(node::kRushUi);
    return;
  }
  // The page shows its lock cover and price; the mode itself stays what it was.
  if (myController) myController->GoTo(node::kRushUi);
  if (inv->coins < rushPrice) {
    OpenUnlockRushTip1();
  } else {
    OpenUnlockRushTip2();
  }
}

void MainMenuManager::SetMoveMode() {
  Settings* settings = MasterManager::Settings();
  const Inventory* inv = MasterManager::Inventory();
  if (!settings || !inv) return;
  if (settings->isMoveUnlocked) {
    settings->mode = Mode::Move;
    if (myController) myController->GoTo(node::kMoveUi);
    return;
  }
  if (myController) myController->GoTo(node::kMoveUi);
  if (inv->coins < movePrice) {
    OpenUnlockMoveTip1();
  } else {
    OpenUnlockMoveTip2();
  }
}

// Slot 0 is the tip's confirm button, and its handler is set again at each opening. When
// unlockOnConfirm is false the button merely closes the tip and the value of rush plays no part.
void MainMenuManager::OpenTip(const char* name, bool unlockOnConfirm, bool rush) {
  Popup* popup = FindIn(gameObject(), name);
  if (!popup) return;
  popup->SetButtonHandler(0, [this, popup, unlockOnConfirm, rush] {
    // The tip is hidden before the purchase because a successful one opens the unlock notice.
    popup->Hide();
    if (!unlockOnConfirm) return;
    if (rush)
      UnlockRush();
    else
      UnlockMove();
  });
  popup->Show();
}

void MainMenuManager::OpenUnlockRushTip1() { OpenTip(popup::kRushUnlockTip1, false, true); }
void MainMenuManager::OpenUnlockRushTip2() { OpenTip(popup::kRushUnlockTip2, true, true); }
void MainMenuManager::OpenUnlockMoveTip1() { OpenTip(popup::kMoveUnlockTip1, false, false); }
void MainMenuManager::OpenUnlockMoveTip2() { OpenTip(popup::kMoveUnlockTip2, true, false); }

// Checks everything before changing anything, so a false result means that coins, lock and mode
// are as they were. At a price of 500, a player with 620 coins is left with 120.
bool MainMenuManager::Unlock(bool rush) {
  Settings* settings = MasterManager::Settings();
  Inventory* inv = MasterManager::Inventory();
  if (!settings || !inv) return false;
  const int price = rush ? rushPrice : movePrice;
  // A reference into the settings, so the assignment further down sets the flag of the right mode
  // without a second choice.
  bool& unlocked = rush ? settings->isRushUnlocked : settings->isMoveUnlocked;
  // The tip was opened with enough coins, but a second confirmation or coins spent since
  // must not buy a mode on credit or buy it twice.
  if (unlocked) return false;
  if (inv->coins < price) {
    engine().log().Error("unlock refused: " + std::to_string(inv->coins) + " coins, the price is " +
                         std::to_string(price));
    return false;
  }
  inv->coins -= price;
  unlocked = true;
  // The player unlocks a mode from its own page, so the page's Play starts that mode at once.
  settings->mode = rush ? Mode::Rush : Mode::Move;
  settings->UpdateSettings();
  // The spent coins and the unlock are stored together.
  inv->SaveData();
  // The lock opens here while its cover is still active; the cover goes once the notice started by
  // UnlockEffect has closed.
  if (Animator* anim = rush ? rushAnim : moveAnim) anim->SetTrigger(lockanim::kOpen);
  UpdateCoinText();
  UnlockEffect();
  return true;
}

void MainMenuManager::UnlockRush() { Unlock(true); }
void MainMenuManager::UnlockMove() { Unlock(false); }

void MainMenuManager::UnlockEffect() {
  Popup* popup = FindIn(gameObject(), popup::kUnlockNotice);
  if (!popup) return;
  popup->hideStarted.Replace({[this] { UpdateLockStatus(); }});
  popup->SetLabels({Word("Unlock")});
  popup->Show();
}

// The word is looked up at each call, which is why a change of language has to call this again.
// Without an inventory the texts keep what they show.
void MainMenuManager::UpdateBestScore() {
  const Inventory* inv = MasterManager::Inventory();
  if (!inv) return;
  const std::string best = Word("Best") + " ";
  if (bestScoreText) bestScoreText->text = best + std::to_string(inv->bestScore);
  if (bestScoreRText) bestScoreRText->text = best + std::to_string(inv->bestScoreR);
  if (bestScoreMText) bestScoreMText->text = best + std::to_string(inv->bestScoreM);
}

void MainMenuManager::ClickNezha() { StartCoroutine(ChangeAnimation()); }

// Greets once, waits, then returns to the idle clip. Clicks during the wait end at the isPlaying
// test, so greetings never overlap.
Routine MainMenuManager::ChangeAnimation() {
  if (isPlaying) co_return;
  const Settings* settings = MasterManager::Settings();
  const Mode mode = settings ? settings->mode : Mode::Classic;
  // The position in characterAnims follows the mode: 0 Classic, 1 Rush, 2 Move. A list that is too
  // short gives no character, and the routine ends before isPlaying is set, so the flag cannot
  // stay stuck.
  const std::size_t index = mode == Mode::Move ? 2 : mode == Mode::Rush ? 1 : 0;
  SkeletonAnimation* character = index < characterAnims.size() ? characterAnims[index] : nullptr;
  if (!character) co_return;
  character->PlayOnce(kGreetingClip);
  isPlaying = true;
  co_await Wait(kGreetingSeconds);
  // Uses the character picked at the click, so a change of mode during the wait still sends the
  // right one back to idle.
  character->Play(kIdleClip);
  isPlaying = false;
}

void MainMenuManager::UpdateLanguage() {
  if (const Scene* scene = gameObject().scene()) LanguageApply::UpdateLanguage(*scene);
  UpdateBestScore();
}

void MainMenuManager::ShowLeaderBoard() {
  // Both the manager and its game service are needed; lacking either leads to the toast.
  if (authManager && authManager->games) {
    authManager->OpenLeaderboard();
    return;
  }
  // Without a game service the player is told so rather than left with a button that does
  // nothing.
  if (Popup* toast = FindIn(gameObject(), popup::kToast)) {
    toast->SetLabels({Word("LeaderboardOffline")});
    toast->Show();
  }
}

void MainMenuManager::OpenSettings() {
  if (Popup* popup = FindIn(gameObject(), popup::kSettings)) popup->Show();
}

void MainMenuManager::OpenStore() {
  if (StorePage* store = engine().FindObjectOfType<StorePage>(true)) {
    // Diamonds may have changed in the store, so the counter is refreshed on closing. The
    // navigation page below is used only when no StorePage exists.
    store->onClosed = [this] { UpdateDiamondText(); };
    store->Open();
    return;
  }
  if (myController) myController->GoTo(node::kStore);
}

void MainMenuManager::RewordDiamond(int amount) {
  if (Inventory* inv = MasterManager::Inventory()) {
    inv->diamond += amount;
    // The same amount is reported to the diamond tasks before the inventory is saved. The sound
    // and the counter refresh that follow do not depend on there being an inventory.
    if (taskManager) taskManager->Achieve(TaskType::DiamondGot, amount);
    inv->SaveData();
  }
  if (MySoundManager* sounds = MasterManager::MySoundManager()) sounds->PlaySound(sound::kLevelUp);
  UpdateDiamondText();
}

}  // namespace qf
