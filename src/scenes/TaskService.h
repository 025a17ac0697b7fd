#pragma once
// Puts the task service into a scene. The first of a run starts (log, table, current tasks) as
// it is added, on the registry's store; one given the state of the scene before goes on with
// it. Either attaches itself to the inventory.
#include <optional>

#include "tasks/TaskManager.h"

namespace qf {

class PreferenceStore;
class Scene;

TaskManager& AddTaskService(Scene& scene, PreferenceStore& prefs, int taskNum, std::optional<TaskBook> carried = {});

}  // namespace qf
