/*
 * Awake does the loading work and sets a timer for LoadMainMenu, while Update animates the wait.
 * The spinner and the text each keep their own start time, so they step at separate rates.
 */
#include "ui/StartLoadControler.h"

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace qf {

void StartLoadControler::Awake() {
  engine().SetTargetFrameRate(kTargetFrameRate);
  imageStartTime = textStartTime = engine().timeSeconds();
  if (Settings* settings = MasterManager::Settings()) settings->LoadSettings();
  if (AppsflyerManager* attribution = MasterManager::AppsflyerManager()) attribution->Init();
  if (TextRepo* repo = MasterManager::TextRepo()) StartCoroutine(ReadLanguageConfig(*repo));
  Invoke(
      "LoadMainMenu", [this] { LoadMainMenu(); }, waitSecs);
}

void StartLoadControler::LoadMainMenu() {
  // The inventory is loaded before the scene changes, so the menu finds it filled.
  if (Inventory* inventory = MasterManager::Inventory()) inventory->LoadData();
  if (sceneLoader) sceneLoader();
}

void StartLoadControler::Update() {
  const double now = engine().timeSeconds();
  if (now - imageStartTime >= timeStep) {
    if (spinnerImage) {
      Vec3 e = spinnerImage->localEulerAngles();
      // With the default 30 degrees per 0.08 s, twelve steps make a turn in about a second.
      e.z -= onStepAngle;
      spinnerImage->SetLocalEulerAngles(e);
    }
    imageStartTime = now;
  }
  if (now - textStartTime >= loadingTextInterval) {
    // Five steps make one cycle: the word, one dot, two dots for steps 2 and 3, then step 4 resets
    // the counter and leaves the text alone.
    const int step = symbalCount++;
    const TextRepo* repo = MasterManager::TextRepo();
    const std::string word = repo ? repo->GetTextByLabel("Loading") : std::string("unset");
    switch (step) {
      case 0:
        if (loadingText) loadingText->text = word;
        break;
      case 1:
        if (loadingText) loadingText->text = word + ".";
        break;
      case 2:
      case 3:
        if (loadingText) loadingText->text = word + "..";
        break;
      case 4:
        symbalCount = 0;
        break;
      default:
        break;
    }
    textStartTime = now;
  }
}

}  // namespace qf
