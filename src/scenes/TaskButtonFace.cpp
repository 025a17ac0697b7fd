/*
 * Paints a task button from its task's current status. Awake looks up the parts once; Update reads
 * the task afresh each frame and pushes words, visibility and colours to the parts that were
 * found.
 */
#include "scenes/TaskButtonFace.h"

#include <string>

#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tasks/TaskButton.h"
#include "tasks/TaskModel.h"

namespace qf {

namespace {


// Gives null when there is no child of that name, so Update tests each part before using it.
template <typename T>
T* Part(GameObject& obj, const char* name) {
  GameObject* child = obj.FindChild(name);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void TaskButtonFace::Awake() {
  button_ = gameObject().GetComponent<TaskButton>();
  face_ = gameObject().GetComponent<Button>();
  title_ = Part<Text>(gameObject(), "Title");
  countdown_ = gameObject().FindChild("Text");
  state_ = Part<Text>(gameObject(), "State");
  icon_ = Part<UiImage>(gameObject(), "Icon");
}

void TaskButtonFace::Update() {
  // With no task assigned yet, the face keeps whatever it showed before.
  const Task* task = button_ ? button_->task : nullptr;
  if (!task) return;
  // Read each frame, so a change of language in the settings re-titles the row at once.
  if (title_) title_->text = Word(task->TitleLabel);
  const bool ready = task->Status == TaskStatus::Ready;
  const bool done = task->Status == TaskStatus::Done;
  // The countdown and the state word trade places: one is active exactly when the other is not.
  if (countdown_) countdown_->SetActive(ready);
  if (state_) {
    state_->gameObject().SetActive(!ready);
    state_->text = ready ? std::string() : Word(done ? "TaskDone" : "TaskCollected");
    state_->color = done ? doneInk : collectedInk;
  }
  // Any status besides Ready and Done falls through to the collected look.
  if (face_) face_->color = ready ? readyColor : done ? doneColor : collectedColor;
  if (title_) title_->color = ready ? readyTitle : done ? doneInk : collectedInk;
  if (icon_) icon_->symbolColor = ready ? readyIcon : done ? doneInk : collectedInk;
}

}  // namespace qf
