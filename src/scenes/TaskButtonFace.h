#pragma once
// The face of a task button in the menu's row: the task's title over its countdown while it is
// Ready; once Done the pill turns warm and invites the player to collect; once Collected it dims
// and says so. The countdown itself is TaskButton's; this only shows or hides it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Button;
class TaskButton;
class Text;
class UiImage;

class TaskButtonFace : public ComponentT<TaskButtonFace> {
 public:
  Color readyColor{0, 0, 0, 1};
  Color readyTitle{1, 1, 1, 1};
  Color readyIcon{1, 1, 1, 1};
  Color doneColor{0.961f, 0.651f, 0.137f, 1};
  Color doneInk{0.231f, 0.122f, 0.169f, 1};
  Color collectedColor{0, 0, 0, 0.5f};
  Color collectedInk{1, 1, 1, 0.55f};

 protected:
  // A clone finds its parts by name, as TaskButton does.
  void Awake() override;
  void Update() override;

 private:
  TaskButton* button_ = nullptr;
  Button* face_ = nullptr;
  Text* title_ = nullptr;
  GameObject* countdown_ = nullptr;
  Text* state_ = nullptr;
  UiImage* icon_ = nullptr;
};

}  // namespace qf
