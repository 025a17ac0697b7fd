#pragma once
// The start-up scene's controller: loads the settings, starts the attribution service and the
// language table, turns the spinner in steps and walks the "Loading" dots, and after `waitSecs`
// loads the inventory and hands over to the menu. Settings and inventory are loaded nowhere
// else, so every run enters here.
#include <functional>

#include "engine/Component.h"

namespace qf {

class GameObject;
class Text;

class StartLoadControler : public ComponentT<StartLoadControler> {
 public:
  static constexpr int kTargetFrameRate = 300;

  GameObject* spinnerImage = nullptr;
  Text* loadingText = nullptr;
  float timeStep = 0.08f;
  float onStepAngle = 30;
  float loadingTextInterval = 0.25f;
  float waitSecs = 0.6f;
  // Loads the menu scene; the front end's scene flow sets it.
  std::function<void()> sceneLoader;
  double imageStartTime = 0;
  double textStartTime = 0;
  int symbalCount = 0;

  void LoadMainMenu();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace qf
