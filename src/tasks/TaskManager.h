#pragma once
// The task service: the table of every task, the tasks on offer, and the log of progress
// reports from which it decides when a task is done. It starts when its object comes into
// being (log, table, current tasks, in that order), attaches itself to the inventory to
// receive its reports, and stores the log and the current tasks after every change.
#include <optional>
#include <string>
#include <vector>

#include "data/TaskReporter.h"
#include "engine/Component.h"
#include "tasks/TaskModel.h"

namespace qf {

class PreferenceStore;

// What the service holds, handed from one scene's service to the next: the app runs one task
// service, which starts once per run of the app and lives on across its scenes.
struct TaskBook {
  std::vector<Task> taskRepo;
  std::vector<Task> currentTasks;
  std::vector<Record> records;
  int randomCounter = 0;
};

class TaskManager : public ComponentT<TaskManager>, public TaskReporter {
 public:
  // --- set in the scene ---
  int taskNum = 3;
  PreferenceStore* prefs = nullptr;  // the registry's store
  std::string tablePath;             // the "task-config" resource
  // Set before it comes into being by a scene that follows another: the service goes on with
  // this state instead of starting up again (no expiry, top-up or pruning until the next run).
  std::optional<TaskBook> carried;

  // --- owned ---
  std::vector<Task> taskRepo;
  std::vector<Task> currentTasks;
  std::vector<Record> records;

  void Achieve(TaskType taskType, int value) override;
  void LoadRecords();
  void SaveRecords();
  void LoadTasksFromConfig();
  void LoadTasks();
  void SaveTasks();
  void UpdateCurrentTasks();
  void GenerateTask(int lastTaskNum);
  // `num` distinct indices below `capacity`, in drawing order; none when capacity < num.
  std::vector<int> MultiRandom(int capacity, int num);

  // Pays the reward of a Done task into the inventory and marks it Collected. False (and
  // nothing paid) for a task that is not Done or an index out of range.
  bool Collect(std::size_t index);
  bool Collect(Task& task);

  // The whole start-up, as when the object comes into being; tests and the driver call it
  // again to play a restart.
  void StartUp();
  // The state to hand to the next scene's service.
  TaskBook Book() const { return {taskRepo, currentTasks, records, randomintspeed_}; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::int64_t Now() const;
  int randomintspeed_ = 0;
};

inline constexpr const char* kTaskRecordsKey = "TaskRecords";
inline constexpr const char* kCurrentTasksKey = "CurrentTasks";
// Reports older than this are dropped from the log at a start.
inline constexpr int kRecordDays = 2;

}  // namespace qf
