#include "scenes/TaskService.h"

#include "data/ContentPath.h"
#include "engine/Scene.h"
#include "tasks/TaskManager.h"

namespace qf {

TaskManager& AddTaskService(Scene& scene, PreferenceStore& prefs, int taskNum, std::optional<TaskBook> carried) {
  // Made inactive so that the service is configured before it comes into being and starts.
  GameObject* obj = scene.CreateObject("TaskManager");
  obj->SetActive(false);
  auto& tasks = obj->AddComponent<TaskManager>();
  tasks.prefs = &prefs;
  tasks.taskNum = taskNum;
  tasks.tablePath = ContentPath("task-config.csv");
  tasks.carried = std::move(carried);
  obj->SetActive(true);
  return tasks;
}

}  // namespace qf
