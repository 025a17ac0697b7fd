#pragma once
// Puts the task service into a scene. It starts (log, table, current tasks) as it is added, on
// the registry's store, and attaches itself to the inventory.
namespace qf {

class PreferenceStore;
class Scene;
class TaskManager;

TaskManager& AddTaskService(Scene& scene, PreferenceStore& prefs, int taskNum);

}  // namespace qf
