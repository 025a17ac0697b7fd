#pragma once
// Tells the player, once per run, that progress is not being kept: the first time the store
// could not save a change, the screen's toast says so and the game goes on.
#include "engine/Component.h"

namespace qf {

class Popup;
class PreferenceStore;
class Scene;

class SaveNotice : public ComponentT<SaveNotice> {
 public:
  PreferenceStore* prefs = nullptr;
  void Update() override;

 private:
  Popup* toast_ = nullptr;  // the screen's, found once
};

// One on every screen that has the toast, so the notice comes wherever the failure happens
// (or on the next such screen, for one during the start-up).
void AddSaveNotice(Scene& scene, PreferenceStore& prefs);

}  // namespace qf
