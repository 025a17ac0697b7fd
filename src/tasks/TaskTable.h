#pragma once
// The task table "task-config": one task a line, columns by position (id, title label, the
// sub-tasks' types, targets and description labels as ";"-separated lists, the reward in
// diamonds, FengHuoLun, HuoJianQiang and HunTianLing, the dependency, the time limit in hours).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "tasks/TaskModel.h"

namespace qf {

struct TaskTable {
  std::vector<Task> tasks;
  // One line per table line that was left out, naming the line and why.
  std::vector<std::string> problems;
};

// Every good line becomes a Ready task starting at `now`; a malformed line (too few columns, a
// number that is not one, an unknown type, a list shorter than the types) is left out and
// reported, and the reading goes on. Only a text that is not a table at all is an error.
Result<TaskTable> ReadTaskTable(std::string_view csv, std::int64_t now);

}  // namespace qf
