#include "ui/SaveNotice.h"

#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Popup.h"
#include "platform/PreferenceStore.h"

namespace qf {

namespace {
constexpr const char* kSaveFailedLabel = "SaveFailed";
}

void SaveNotice::Update() {
  // The store answers true only once, so the notice cannot repeat, and it is asked only where
  // a toast can show it: a failure during the start-up waits for the menu.
  if (!prefs) return;
  if (!toast_) {
    const Scene* scene = gameObject().scene();
    toast_ = scene ? FindPopup(*scene, popup::kToast) : nullptr;
    if (!toast_) return;
  }
  if (!prefs->TakeSaveFailureNotice()) return;
  const TextRepo* repo = MasterManager::TextRepo();
  toast_->SetLabels({repo ? repo->GetTextByLabel(kSaveFailedLabel) : std::string(kSaveFailedLabel)});
  toast_->Show();
  SetUpdateIdle(true);  // the store tells once a run: nothing more to wait for here
}

void AddSaveNotice(Scene& scene, PreferenceStore& prefs) {
  scene.CreateObject("SaveNotice")->AddComponent<SaveNotice>().prefs = &prefs;
}

}  // namespace qf
