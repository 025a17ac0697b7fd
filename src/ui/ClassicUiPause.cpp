// The pause panel of the game screen: quit to the menu (a Classic round is stored at rest and
// resumes next time), restart, the three switches, rating and contact.
#include "board/Player.h"
#include "board/SaveProcess.h"
#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/Popup.h"
#include "ui/ClassicUiController.h"
#include "ui/CommonUtils.h"
#include "ui/SettingHandler.h"

namespace qf {

void ClassicUiController::OpenPausePanel() {
  Popup* panel = FindScreenPopup(popup::kPausePanel);
  if (!panel) return;
  InitSettingUi();
  panel->Show();
}

void ClassicUiController::ClosePausePanel() {
  if (Popup* panel = FindScreenPopup(popup::kPausePanel); panel && panel->visible()) panel->Hide();
}

bool ClassicUiController::IsPausePanelShown() const {
  const Popup* panel = FindScreenPopup(popup::kPausePanel);
  return panel && panel->visible() && panel->state() != PopupState::Hiding;
}

void ClassicUiController::OnclickQuit() {
  switch (CurrentMode()) {
    case Mode::Classic: LogEvent("Quit_Classic"); break;
    case Mode::Rush: LogEvent("Quit_Rush"); break;
    case Mode::Move: LogEvent("Quit_Move"); break;
  }
  // Leaving for the menu finishes what is moving and stores the round (GameApp::Leave), once
  // the interstitial has gone.
  LeaveAfterInterstitial(node::kBack);
}

void ClassicUiController::OnclickRestart() {
  switch (CurrentMode()) {
    case Mode::Classic: LogEvent("Restart_Classic"); break;
    case Mode::Rush: LogEvent("Restart_Rush"); break;
    case Mode::Move: LogEvent("Restart_Move"); break;
  }
  // In every mode, so that a restarted Classic round does not resume.
  if (Settings* s = MasterManager::Settings()) s->SaveProgress(SaveProcess{});
  LeaveAfterInterstitial(node::kRestart);
}

void ClassicUiController::OnBgmToggleChanged(bool on) { ApplyBgmToggle(on); }
void ClassicUiController::OnAudioEffectsToggleChanged(bool on) { ApplyAudioEffectsToggle(on); }
void ClassicUiController::OnVibrationToggleChanged(bool on) { ApplyVibrationToggle(on); }

void ClassicUiController::RateUs() { ShowFeedbackOn(*this, canvas::kMainMenu); }

void ClassicUiController::ContactUs() {
  if (CommonUtils* utils = CommonUtils::Find(*this)) utils->Email();
}

}  // namespace qf
