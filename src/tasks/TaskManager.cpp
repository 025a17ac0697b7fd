#include "tasks/TaskManager.h"

#include <algorithm>

#include "data/MasterManager.h"
#include "data/TextFile.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/PreferenceStore.h"
#include "tasks/TaskTable.h"

namespace qf {

void TaskManager::Awake() {
  if (!carried) {
    StartUp();
    return;
  }
  taskRepo = std::move(carried->taskRepo);
  currentTasks = std::move(carried->currentTasks);
  records = std::move(carried->records);
  randomintspeed_ = carried->randomCounter;
  carried.reset();
  if (Inventory* inv = MasterManager::Inventory()) inv->SetTaskManager(this);
}

void TaskManager::OnDestroy() {
  if (Inventory* inv = MasterManager::Inventory()) inv->SetTaskManager(nullptr);
}

// The inventory gets this object last, once the three lists are filled.
void TaskManager::StartUp() {
  LoadRecords();
  LoadTasksFromConfig();
  LoadTasks();
  if (Inventory* inv = MasterManager::Inventory()) inv->SetTaskManager(this);
}

// Whole seconds: the stored texts keep seconds, so the times held in memory must match what a
// restart reads back, or a report in the same second as a start would count only until then.
std::int64_t TaskManager::Now() const {
  const std::int64_t t = engine().LocalNowTicks();
  return t - t % kTicksPerSecond;
}

void TaskManager::LoadRecords() {
  records.clear();
  if (!prefs) return;
  const std::string text = prefs->GetString(kTaskRecordsKey, "");
  if (text.empty()) return;
  // A damaged record is dropped on its own: the rest of the log still counts.
  std::vector<std::string> skipped;
  auto parsed = RecordsFromJson(text, &skipped);
  for (const std::string& line : skipped) engine().log().Error(std::string("task log: ") + line);
  if (!parsed.ok()) {
    engine().log().Error("task log is damaged, starting an empty one: " + parsed.error());
    return;
  }
  const std::int64_t now = Now();
  for (const Record& r : parsed.value())
    if (now - r.DateTime < kRecordDays * kTicksPerDay) records.push_back(r);
}

void TaskManager::SaveRecords() {
  if (prefs) prefs->SetString(kTaskRecordsKey, RecordsToJson(records));
}

// After a failure taskRepo stays empty, so LoadTasks can still keep stored tasks but has none to
// draw.
void TaskManager::LoadTasksFromConfig() {
  taskRepo.clear();
  auto text = ReadTextFile(tablePath);
  if (!text.ok()) {
    engine().log().Error("task table: " + text.error());
    return;
  }
  auto table = ReadTaskTable(text.value(), Now());
  if (!table.ok()) {
    engine().log().Error("task table: " + table.error());
    return;
  }
  // Problems are logged without giving up the tasks that were read.
  for (const std::string& p : table.value().problems) engine().log().Error(p);
  taskRepo = std::move(table.value().tasks);
}

void TaskManager::LoadTasks() {
  currentTasks.clear();
  if (prefs) {
    const std::string text = prefs->GetString(kCurrentTasksKey, "");
    if (!text.empty()) {
      // A damaged task is dropped on its own, and only its place is drawn again: the others,
      // with a reward still to collect, stay as they were.
      std::vector<std::string> skipped;
      auto parsed = TasksFromJson(text, &skipped);
      for (const std::string& line : skipped) engine().log().Error(std::string("current tasks: ") + line);
      if (parsed.ok())
        currentTasks = std::move(parsed.value());
      else
        engine().log().Error("current tasks are damaged, drawing new ones: " + parsed.error());
    }
  }
  UpdateCurrentTasks();
  SaveTasks();
}

void TaskManager::SaveTasks() {
  if (prefs) prefs->SetString(kCurrentTasksKey, TasksToJson(currentTasks));
}

void TaskManager::UpdateCurrentTasks() {
  const std::int64_t now = Now();
  // A task is gone at the very tick of its EndTime. Collected tasks hold their place until then:
  // with taskNum 3 and one task expired, left is 2 and one is drawn.
  std::erase_if(currentTasks, [now](const Task& t) { return !(now < t.EndTime()); });
  const int left = static_cast<int>(currentTasks.size());
  if (left != taskNum) GenerateTask(left);
}

// Copies the table's entries, so a later status change leaves taskRepo alone. A table smaller than
// the number asked for adds nothing, not even a part.
void TaskManager::GenerateTask(int lastTaskNum) {
  for (int i : MultiRandom(static_cast<int>(taskRepo.size()), taskNum - lastTaskNum))
    currentTasks.push_back(taskRepo[static_cast<std::size_t>(i)]);
}

std::vector<int> TaskManager::MultiRandom(int capacity, int num) {
  std::vector<int> picked;
  // The first test also lets the loop end, since it could never find more distinct indices than
  // exist.
  if (capacity < num || num <= 0) return picked;
  while (static_cast<int>(picked.size()) < num) {
    const int i = SeededDraw(randomintspeed_, engine().LocalNowTicks(), 0, capacity);
    if (std::find(picked.begin(), picked.end(), i) == picked.end()) picked.push_back(i);
  }
  return picked;
}

// The report is logged before the tasks are tested, so it counts toward the task it completes.
void TaskManager::Achieve(TaskType taskType, int value) {
  records.push_back(Record{taskType, value, Now()});
  SaveRecords();
  for (Task& t : currentTasks)
    if (t.Status == TaskStatus::Ready && t.AllDone(records)) t.Status = TaskStatus::Done;
  SaveTasks();
}

bool TaskManager::Collect(std::size_t index) {
  return index < currentTasks.size() && Collect(currentTasks[index]);
}

// The task must be an element of currentTasks, because SaveTasks writes that list; the mark on a
// separate copy would not be stored.
bool TaskManager::Collect(Task& t) {
  if (t.Status != TaskStatus::Done) return false;
  // Marked and stored before paying: a process killed between the two writes loses this one
  // reward, where the other order would pay it again at every start until the mark is stored.
  t.Status = TaskStatus::Collected;
  SaveTasks();
  if (Inventory* inv = MasterManager::Inventory()) inv->CollectReward(t.Reward.Diamond, t.Reward.FHL, t.Reward.HJQ, t.Reward.HTL);
  return true;
}

}  // namespace qf
