#pragma once
// The task model: progress reports, sub-tasks with their measuring rules, rewards and tasks,
// and their JSON texts. Plain records; the service that owns them is TaskManager.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TaskReporter.h"
#include "engine/Json.h"
#include "engine/Result.h"

namespace qf {

enum class TaskStatus { Ready = 0, Done = 1, Collected = 2 };

// The name of a type ("ClassicRound") or its number ("0"); nothing for anything else.
std::optional<TaskType> ParseTaskType(std::string_view text);
const char* TaskTypeName(TaskType type);

struct Record {
  TaskType Type = TaskType::ClassicRound;
  int Value = 0;
  std::int64_t DateTime = 0;  // local wall-clock ticks

  friend bool operator==(const Record&, const Record&) = default;
};

struct TaskElem {
  TaskType Type = TaskType::ClassicRound;
  int Target = 0;
  std::string Desc;  // text label

  // Both look only at the records of this sub-task's type, measured by the type's rule: the
  // sum of the values, the largest value, or the number of reports.
  bool IsDone(const std::vector<Record>& records) const;
  float GetCompleteRatio(const std::vector<Record>& records) const;
  // The measure itself (the "n" of "n/target" on screen); 0 for a type outside the table.
  std::int64_t Progress(const std::vector<Record>& records) const;

  friend bool operator==(const TaskElem&, const TaskElem&) = default;
};

struct Reward {
  int Diamond = 0;
  int FHL = 0;  // FengHuoLun, into the inventory's flash
  int HJQ = 0;  // HuoJianQiang, into hammer
  int HTL = 0;  // HunTianLing, into sameColor

  friend bool operator==(const Reward&, const Reward&) = default;
};

struct Task {
  int Id = 0;
  TaskStatus Status = TaskStatus::Ready;
  std::string TitleLabel;
  std::vector<TaskElem> SubTasks;
  qf::Reward Reward;
  int Dependency = 0;
  int TimeLimit = 0;           // hours from StartTime
  std::int64_t StartTime = 0;  // local wall-clock ticks; reports count only when strictly later

  // The local time at which the task runs out.
  std::int64_t EndTime() const;
  // Every sub-task is done by the reports made after the task started.
  bool AllDone(const std::vector<Record>& records) const;

  friend bool operator==(const Task&, const Task&) = default;
};

// The stored texts: arrays of objects with the members in declaration order, enumerations as
// integers, date-times as "MM/dd/yyyy HH:mm:ss".
std::string RecordsToJson(const std::vector<Record>& records);
std::string TasksToJson(const std::vector<Task>& tasks);
// Without `skipped`, strict: a member missing or of the wrong type, an unknown enumeration value
// or a malformed date-time makes the whole text an error. With it, such an element is left out
// on its own and one line naming it (its place, from 0, and what is wrong) goes to `skipped`;
// only a text that is not a JSON array is still an error.
Result<std::vector<Record>> RecordsFromJson(std::string_view text, std::vector<std::string>* skipped = nullptr);
Result<std::vector<Task>> TasksFromJson(std::string_view text, std::vector<std::string>* skipped = nullptr);

}  // namespace qf
