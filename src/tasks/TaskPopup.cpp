/*
 * Fills the popup from one task by cloning template objects under two parents: a row for each
 * sub-task with the collect button below them, and an icon for each reward. The task must be set
 * before SetData is called. A click runs GetReward and then Reward, which leaves the payment and
 * the stored mark to TaskManager::Collect, and afterwards refreshes the button and runs the
 * collected callback.
 */
#include "tasks/TaskPopup.h"

#include <algorithm>
#include <string>

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tasks/TaskManager.h"

namespace qf {

namespace {

std::string TextOf(const std::string& label) {
  const TextRepo* repo = MasterManager::TextRepo();
  return repo ? repo->GetTextByLabel(label) : std::string("unset");
}

// Goes down one child name at a time and gives null as soon as one is missing, so callers test the
// result and a template may lack a label.
Text* TextAt(GameObject& obj, std::initializer_list<const char*> path) {
  GameObject* at = &obj;
  for (const char* name : path) {
    at = at->FindChild(name);
    if (!at) return nullptr;
  }
  return at->GetComponent<Text>();
}

void Clear(Engine& engine, GameObject* parent) {
  if (!parent) return;
  // Switched off at once: the destruction waits for the end of the frame, and until then the
  // old rows must neither be drawn nor take a place beside the new ones.
  for (const auto& child : parent->children()) {
    child->SetActive(false);
    engine.Destroy(child.get());
  }
}

// "n/target": the measure stops at the target, so a score of 4200 for 3000 reads 3000/3000.
std::string CountText(const TaskElem& e, const std::vector<Record>& since) {
  const std::int64_t n = std::min<std::int64_t>(e.Progress(since), e.Target);
  // A negative measure is shown as 0, so -5 for 3000 reads 0/3000.
  return std::to_string(std::max<std::int64_t>(n, 0)) + "/" + std::to_string(e.Target);
}

}  // namespace

void TaskPopup::ShowCollectState() {
  if (!collectButton || !task) return;
  // Only a Done task can be clicked. A Ready one has the same caption but stays disabled.
  collectButton->interactable = task->Status == TaskStatus::Done;
  if (Text* caption = TextAt(collectButton->gameObject(), {"Caption"}))
    caption->text = TextOf(task->Status == TaskStatus::Collected ? "TaskCollected" : "TaskCollect");
}

void TaskPopup::SetData() {
  if (AppsflyerManager* a = MasterManager::AppsflyerManager()) a->LogEvent("Enter_Task");
  if (!task) return;
  if (!_taskManager) _taskManager = engine().FindObjectOfType<TaskManager>(true);
  if (title) title->text = TextOf(task->TitleLabel);
  SetRewards();

  // A popup shown again is filled anew, not added to.
  Clear(engine(), taskParent);
  // The old button is among the children just marked for destruction, so the pointer must not
  // outlive them.
  collectButton = nullptr;
  if (!taskParent) return;
  // The same strict comparison as in Task::AllDone, so the rows agree with the task's status.
  // Without a manager the list stays empty and the counts read 0.
  std::vector<Record> since;
  if (_taskManager)
    for (const Record& r : _taskManager->records)
      if (r.DateTime > task->StartTime) since.push_back(r);
  for (const TaskElem& e : task->SubTasks) {
    if (!progressRow) break;
    GameObject* row = engine().Instantiate(*progressRow, taskParent);
    row->SetActive(true);
    if (Text* t = TextAt(*row, {"Text"})) t->text = TextOf(e.Desc);
    if (Slider* bar = row->GetComponentInChildren<Slider>(true)) bar->SetValue(e.GetCompleteRatio(since));
    if (Text* count = TextAt(*row, {"Count"})) count->text = CountText(e, since);
  }
  if (getRewardButton) {
    GameObject* collect = engine().Instantiate(*getRewardButton, taskParent);
    // Named after the operation it runs, as every control is.
    collect->SetName(getRewardButton->name());
    collect->SetActive(true);
    if (Button* b = collect->GetComponentInChildren<Button>(true)) {
      // The handler holds this popup's pointer, so the popup must live as long as the button can
      // be clicked.
      b->onClick = [this] { GetReward(); };
      collectButton = b;
    }
    // Runs after collectButton is set, since it does nothing without one.
    ShowCollectState();
  }
}

void TaskPopup::SetRewards() {
  Clear(engine(), rewardParent);
  if (!task || !rewardParent) return;
  // The order here is the order on screen, and it differs from the Reward struct: HTL comes before
  // HJQ.
  const struct {
    GameObject* icon;
    int amount;
  } kinds[] = {{diamondIcon, task->Reward.Diamond},
               {fengHuoLunIcon, task->Reward.FHL},
               {hunTianLingIcon, task->Reward.HTL},
               {huoJianQiangIcon, task->Reward.HJQ}};
  for (const auto& k : kinds) {
    if (k.amount == 0 || !k.icon) continue;
    GameObject* icon = engine().Instantiate(*k.icon, rewardParent);
    icon->SetActive(true);
    if (Text* t = TextAt(*icon, {"BG", "Text"})) t->text = std::to_string(k.amount);
  }
}

void TaskPopup::GetReward() {
  if (!task || task->Status != TaskStatus::Done) return;
  Reward();
}

void TaskPopup::Reward() {
  if (!_taskManager) _taskManager = engine().FindObjectOfType<TaskManager>(true);
  // Collect tests for Done again and marks the task, so a second call pays nothing and does not
  // run the callback. The task must be one of the manager's currentTasks for the mark to be
  // stored.
  if (!_taskManager || !task || !_taskManager->Collect(*task)) return;
  ShowCollectState();
  if (collected) collected();
}

}  // namespace qf
