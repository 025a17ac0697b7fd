/*
 * Turns the text of the task table into Ready tasks. ReadTaskTable lets ReadCsv split the text and
 * hands each row to TaskOfRow, which parses the single numbers, then pairs up the three sub-task
 * lists, and returns either a whole task or a reason. No half-filled task leaves TaskOfRow, so the
 * two output lists divide the rows between them.
 */
#include "tasks/TaskTable.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Csv.h"

namespace qf {

namespace {

constexpr std::size_t kColumns = 11;

// The items are views into `text`, so they last only as long as it does. Empty items are kept:
// "3;;5" gives three items, and an empty text gives one empty item, not none.
std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(';', start);
    items.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return items;
}

// The whole text must be the number: "12a" fails, although `out` then already holds 12, so a
// caller must drop it on false.
bool ParseInt(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Builds one task from its columns, or says what is wrong with them.
Result<Task> TaskOfRow(const std::vector<std::string>& row, std::int64_t now) {
  using R = Result<Task>;
  if (row.size() < kColumns) return R::Fail(fmt::format("{} columns, {} needed", row.size(), kColumns));
  Task t;
  // The two arrays pair up by index, so an entry added to one needs its column at the same place
  // in the other.
  int* numbers[] = {&t.Id, &t.Reward.Diamond, &t.Reward.FHL, &t.Reward.HJQ, &t.Reward.HTL, &t.Dependency, &t.TimeLimit};
  const std::size_t numberColumns[] = {0, 5, 6, 7, 8, 9, 10};
  for (std::size_t i = 0; i < std::size(numbers); ++i)
    if (!ParseInt(row[numberColumns[i]], *numbers[i]))
      return R::Fail(fmt::format("column {} (\"{}\") is not an integer", numberColumns[i], row[numberColumns[i]]));
  t.TitleLabel = row[1];
  const auto types = SplitList(row[2]);
  const auto targets = SplitList(row[3]);
  const auto descs = SplitList(row[4]);
  // The types alone set how many sub-tasks there are; surplus targets and descriptions are
  // ignored.
  if (targets.size() < types.size() || descs.size() < types.size())
    return R::Fail(fmt::format("{} sub-task types but {} targets and {} descriptions", types.size(), targets.size(),
                               descs.size()));
  for (std::size_t i = 0; i < types.size(); ++i) {
    TaskElem e;
    const auto type = ParseTaskType(types[i]);
    if (!type) return R::Fail(fmt::format("\"{}\" is not a task type", types[i]));
    e.Type = *type;
    if (!ParseInt(targets[i], e.Target)) return R::Fail(fmt::format("target \"{}\" is not an integer", targets[i]));
    if (e.Target < 0) return R::Fail(fmt::format("target {} is negative", e.Target));
    e.Desc = std::string(descs[i]);
    t.SubTasks.push_back(std::move(e));
  }
  t.Status = TaskStatus::Ready;
  t.StartTime = now;
  return R::Ok(std::move(t));
}

}  // namespace

Result<TaskTable> ReadTaskTable(std::string_view csv, std::int64_t now) {
  auto table = ReadCsv(csv);
  if (!table.ok()) return Result<TaskTable>::Fail(table.error());
  TaskTable out;
  for (std::size_t i = 0; i < table.value().rows.size(); ++i) {
    auto task = TaskOfRow(table.value().rows[i], now);
    if (task.ok())
      out.tasks.push_back(std::move(task.value()));
    else
      out.problems.push_back(fmt::format("task table, line {}: {}; left out", table.value().rowLines[i], task.error()));
  }
  return Result<TaskTable>::Ok(std::move(out));
}

}  // namespace qf
