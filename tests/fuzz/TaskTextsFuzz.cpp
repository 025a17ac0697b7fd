// The task service's texts on any input: the stored log and current tasks either are refused
// or read back and write again byte for byte; the task table either is refused or gives tasks
// whose sub-tasks all have a known type and a target that is not negative.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "tasks/TaskModel.h"
#include "tasks/TaskTable.h"

namespace {

using qf::fuzz::Check;

void CheckRecords(std::string_view text) {
  auto records = qf::RecordsFromJson(text);
  if (!records.ok()) return;
  const std::string again = qf::RecordsToJson(records.value());
  auto back = qf::RecordsFromJson(again);
  Check(back.ok() && back.value() == records.value(), "records read back differently", again);
  Check(qf::RecordsToJson(back.value()) == again, "records write differently the second time", again);
}

void CheckTasks(std::string_view text) {
  auto tasks = qf::TasksFromJson(text);
  if (!tasks.ok()) return;
  const std::string again = qf::TasksToJson(tasks.value());
  auto back = qf::TasksFromJson(again);
  Check(back.ok() && back.value() == tasks.value(), "tasks read back differently", again);
  for (const qf::Task& t : tasks.value()) {
    Check((t.EndTime() >= t.StartTime) == (t.TimeLimit >= 0), "a task's end is on the wrong side of its start", again);
    for (const qf::TaskElem& e : t.SubTasks) {
      Check(e.Target >= 0, "a stored sub-task has a negative target", again);
      const float r = e.GetCompleteRatio({});
      Check(r >= 0.f && r <= 1.f, "a ratio outside 0 ... 1", again);
    }
  }
}

void CheckTable(std::string_view text) {
  auto table = qf::ReadTaskTable(text, 0);
  if (!table.ok()) return;
  for (const qf::Task& t : table.value().tasks) {
    Check(!t.SubTasks.empty(), "a table task without sub-tasks");
    for (const qf::TaskElem& e : t.SubTasks) {
      Check(static_cast<int>(e.Type) >= 0 && static_cast<int>(e.Type) <= 13, "a sub-task of an unknown type");
      Check(e.Target >= 0, "a table sub-task with a negative target");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckRecords(text);
  CheckTasks(text);
  CheckTable(text);
  return 0;
}
