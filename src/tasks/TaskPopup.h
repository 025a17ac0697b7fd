#pragma once
// The popup "Task": the task's title, its rewards, one progress row per sub-task and the
// collect button. Filled each time it is shown from the task's state at that moment. A progress
// row may carry a child text "Count" for "n/target", the collect button a child text "Caption".
#include <functional>

#include "engine/Component.h"

namespace qf {

class Button;
class GameObject;
class TaskManager;
class Text;
struct Task;

class TaskPopup : public ComponentT<TaskPopup> {
 public:
  Task* task = nullptr;  // set by the menu before SetData
  Text* title = nullptr;
  GameObject* rewardParent = nullptr;
  GameObject* taskParent = nullptr;
  GameObject* getRewardButton = nullptr;  // template of the collect button
  // Templates: a progress row (child "Text", a Slider on the row) and one icon per reward kind
  // (child text at "BG/Text").
  GameObject* progressRow = nullptr;
  GameObject* diamondIcon = nullptr;
  GameObject* fengHuoLunIcon = nullptr;
  GameObject* hunTianLingIcon = nullptr;
  GameObject* huoJianQiangIcon = nullptr;
  TaskManager* _taskManager = nullptr;  // found when the popup is filled
  // The collect button made by the last SetData: pressable only while the task is Done.
  Button* collectButton = nullptr;
  // Called after a reward has been paid (the screen refreshes its counters).
  std::function<void()> collected;

  void SetData();
  void SetRewards();
  // Pays a Done task's reward once; on any other task it does nothing and shows nothing.
  void GetReward();
  void Reward();

 private:
  // The collect button's state and caption follow the task: collect, or collected.
  void ShowCollectState();
};

}  // namespace qf
