#include "tasks/TaskPopup.h"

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
  for (const auto& child : parent->children()) engine.Destroy(child.get());
}

}  // namespace

void TaskPopup::SetData() {
  if (AppsflyerManager* a = MasterManager::AppsflyerManager()) a->LogEvent("Enter_Task");
  if (!task) return;
  if (!_taskManager) _taskManager = engine().FindObjectOfType<TaskManager>(true);
  if (title) title->text = TextOf(task->TitleLabel);
  SetRewards();

  // A popup shown again is filled anew, not added to.
  Clear(engine(), taskParent);
  if (!taskParent) return;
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
  }
  if (getRewardButton) {
    GameObject* collect = engine().Instantiate(*getRewardButton, taskParent);
    collect->SetActive(true);
    if (Button* b = collect->GetComponentInChildren<Button>(true)) b->onClick = [this] { GetReward(); };
  }
}

void TaskPopup::SetRewards() {
  Clear(engine(), rewardParent);
  if (!task || !rewardParent) return;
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
  if (_taskManager && task) _taskManager->Collect(*task);
}

}  // namespace qf
