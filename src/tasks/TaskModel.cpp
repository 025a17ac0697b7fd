/*
 * Measures tasks against a log of progress records, and converts tasks and records to and from
 * JSON text. A sub-task stores no progress: each query goes through the records again, picks those
 * of its type and reduces them by that type's rule. Only Task::AllDone drops records from before
 * the task's start; the TaskElem methods measure whatever list they are given, so their caller
 * chooses the period. Reading checks each array element on its own, and the `skipped` argument
 * decides whether a bad one is left out or fails the whole text.
 */
#include "tasks/TaskModel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/DateTime.h"

namespace qf {

namespace {

// The position of a name is the number of its TaskType. ParseTaskType casts positions back to the
// enum, and RuleOf and the 0 ... 13 limits in the JSON readers rely on the same numbering, so a
// change of order or length must be made in all of them.
constexpr std::array<const char*, 14> kTypeNames = {
    "ClassicRound", "RushRound",     "MoveRound",     "FHLGot",     "HTLGot",     "HJQGot",     "CoinsGot",
    "CScoreReached", "RScoreReached", "MScoreReached", "DiamondGot", "CNewRecord", "RNewRecord", "MNewRecord"};

enum class Rule { Sum, Maximum, Count, None };

// Works on the enum's numbers: CoinsGot (6) and DiamondGot (10) add up their values, CScoreReached
// (7) takes the best single value, CNewRecord (11) counts reports and ignores their values. A
// number outside the table gets None, which can never be completed.
Rule RuleOf(TaskType type) {
  const int t = static_cast<int>(type);
  if ((t >= 0 && t <= 6) || t == 10) return Rule::Sum;
  if (t >= 7 && t <= 9) return Rule::Maximum;
  if (t >= 11 && t <= 13) return Rule::Count;
  return Rule::None;
}

// The measure of one sub-task over the records of its type; 64 bits, so a long log of large
// values cannot overflow the sum.
std::int64_t Measure(const TaskElem& e, const std::vector<Record>& records) {
  // All three measures are gathered in one pass and the rule picks one afterwards. Values 3, 5 and
  // 2 give a sum of 10, a best of 5 and a count of 3. With no matching record each is 0.
  std::int64_t sum = 0;
  std::int64_t best = 0;
  std::int64_t count = 0;
  for (const Record& r : records) {
    if (r.Type != e.Type) continue;
    sum += r.Value;
    best = std::max<std::int64_t>(best, r.Value);
    ++count;
  }
  switch (RuleOf(e.Type)) {
    case Rule::Sum: return sum;
    case Rule::Maximum: return best;
    case Rule::Count: return count;
    case Rule::None: break;
  }
  return 0;
}

// Both limits are allowed values. Callers cast the result to an enum, so the range test is what
// keeps unknown numbers out of it.
Result<int> EnumValue(const Json& obj, const char* member, int lo, int hi) {
  auto v = ReadInt(obj, member);
  if (!v.ok()) return v;
  if (v.value() < lo || v.value() > hi)
    return Result<int>::Fail(fmt::format("member '{}' ({}) is outside {} ... {}", member, v.value(), lo, hi));
  return v;
}

Result<std::int64_t> DateMember(const Json& obj, const char* member) {
  if (!obj.is_object() || !obj.contains(member))
    return Result<std::int64_t>::Fail(fmt::format("missing member '{}'", member));
  return DateTimeFromJson(obj[member]);
}

// Collects the first error of a chain of reads.
struct Reader {
  // A failed read yields an empty T so that the caller can read on without a test after each
  // member. The caller must look at `error` before using anything it took; only the first message
  // is kept.
  std::string error;
  template <class T>
  T Take(Result<T> r) {
    if (!r.ok()) {
      if (error.empty()) error = r.error();
      return T{};
    }
    return r.value();
  }
};

// The member names must stay the same as those TaskFromJson reads, or stored tasks would be
// rejected when loaded.
Json TaskToJson(const Task& t) {
  Json subs = Json::array();
  for (const TaskElem& e : t.SubTasks) {
    Json s = Json::object();
    s["Type"] = EnumToJson(e.Type);
    s["Target"] = e.Target;
    s["Desc"] = e.Desc;
    subs.push_back(std::move(s));
  }
  Json reward = Json::object();
  reward["Diamond"] = t.Reward.Diamond;
  reward["FHL"] = t.Reward.FHL;
  reward["HJQ"] = t.Reward.HJQ;
  reward["HTL"] = t.Reward.HTL;
  Json j = Json::object();
  j["Id"] = t.Id;
  j["Status"] = EnumToJson(t.Status);
  j["TitleLabel"] = t.TitleLabel;
  j["SubTasks"] = std::move(subs);
  j["Reward"] = std::move(reward);
  j["Dependency"] = t.Dependency;
  j["TimeLimit"] = t.TimeLimit;
  j["StartTime"] = DateTimeToJson(t.StartTime);
  return j;
}

Result<Record> RecordFromJson(const Json& j) {
  if (!j.is_object()) return Result<Record>::Fail("a record is not an object");
  Reader r;
  Record rec;
  rec.Type = static_cast<TaskType>(r.Take(EnumValue(j, "Type", 0, 13)));
  rec.Value = r.Take(ReadInt(j, "Value"));
  rec.DateTime = r.Take(DateMember(j, "DateTime"));
  // A failed read above has left a placeholder such as type 0 in `rec`; this test keeps it from
  // getting out.
  if (!r.error.empty()) return Result<Record>::Fail(r.error);
  return Result<Record>::Ok(rec);
}

// Two kinds of failure: a wrong structure (SubTasks, a sub-task or Reward) returns at once, while
// bad members are collected in the Reader and reported at the end. A structural message therefore
// takes the place of a member error noted earlier.
Result<Task> TaskFromJson(const Json& j) {
  if (!j.is_object()) return Result<Task>::Fail("a task is not an object");
  Reader r;
  Task t;
  t.Id = r.Take(ReadInt(j, "Id"));
  t.Status = static_cast<TaskStatus>(r.Take(EnumValue(j, "Status", 0, 2)));
  t.TitleLabel = r.Take(ReadString(j, "TitleLabel"));
  if (!j.contains("SubTasks") || !j["SubTasks"].is_array()) return Result<Task>::Fail("member 'SubTasks' is not an array");
  for (const Json& s : j["SubTasks"]) {
    if (!s.is_object()) return Result<Task>::Fail("a sub-task is not an object");
    TaskElem e;
    e.Type = static_cast<TaskType>(r.Take(EnumValue(s, "Type", 0, 13)));
    e.Target = r.Take(ReadInt(s, "Target"));
    // Zero is accepted as a target. The second condition keeps an earlier message from being
    // overwritten.
    if (e.Target < 0 && r.error.empty()) r.error = "a sub-task's target is negative";
    e.Desc = r.Take(ReadString(s, "Desc"));
    t.SubTasks.push_back(std::move(e));
  }
  if (!j.contains("Reward") || !j["Reward"].is_object()) return Result<Task>::Fail("member 'Reward' is not an object");
  const Json& rw = j["Reward"];
  t.Reward.Diamond = r.Take(ReadInt(rw, "Diamond"));
  t.Reward.FHL = r.Take(ReadInt(rw, "FHL"));
  t.Reward.HJQ = r.Take(ReadInt(rw, "HJQ"));
  t.Reward.HTL = r.Take(ReadInt(rw, "HTL"));
  t.Dependency = r.Take(ReadInt(j, "Dependency"));
  t.TimeLimit = r.Take(ReadInt(j, "TimeLimit"));
  t.StartTime = r.Take(DateMember(j, "StartTime"));
  if (!r.error.empty()) return Result<Task>::Fail(r.error);
  return Result<Task>::Ok(std::move(t));
}

}  // namespace

// Takes a name or its number: "CScoreReached" and "7" give the same type. The number must fill the
// whole text and lie in the table, so "7x" and "14" give nothing.
std::optional<TaskType> ParseTaskType(std::string_view text) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (text == kTypeNames[i]) return static_cast<TaskType>(i);
  int n = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec == std::errc() && end == text.data() + text.size() && n >= 0 && n < static_cast<int>(kTypeNames.size()))
    return static_cast<TaskType>(n);
  return std::nullopt;
}

const char* TaskTypeName(TaskType type) {
  // A negative value becomes a huge unsigned one, so the single comparison below covers both ends
  // of the table.
  const auto i = static_cast<std::size_t>(type);
  return i < kTypeNames.size() ? kTypeNames[i] : "unknown";
}

bool TaskElem::IsDone(const std::vector<Record>& records) const {
  // Needed before measuring: an unknown type measures 0, which would satisfy a target of 0.
  if (RuleOf(Type) == Rule::None) return false;
  return Measure(*this, records) >= Target;
}

// The raw measure, not capped at Target: a sum of 15 towards a target of 10 is returned as 15.
std::int64_t TaskElem::Progress(const std::vector<Record>& records) const {
  return RuleOf(Type) == Rule::None ? 0 : Measure(*this, records);
}

float TaskElem::GetCompleteRatio(const std::vector<Record>& records) const {
  const Rule rule = RuleOf(Type);
  if (rule == Rule::None) return 0.f;
  const std::int64_t m = Measure(*this, records);
  // Counted types have no partial progress: 2 reports towards a target of 3 show 0, and the third
  // shows 1.
  if (rule == Rule::Count) return m >= Target ? 1.f : 0.f;
  // A target of zero or less is met from the start; dividing by it would show no progress
  // (or nonsense) for a sub-task that is already done.
  if (Target <= 0) return 1.f;
  // A measure of 4 towards a target of 10 gives 0.4, and 15 gives 1 because of the cap.
  return std::min(static_cast<float>(m) / static_cast<float>(Target), 1.f);
}

// TimeLimit is in hours, so a limit of 24 ends exactly one kTicksPerDay after StartTime.
std::int64_t Task::EndTime() const {
  constexpr std::int64_t kTicksPerHour = kTicksPerDay / 24;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Every step is kept inside 64 bits: a limit past the last representable time never ends,
  // one before the first has always ended.
  const std::int64_t hours = TimeLimit;
  // Dividing the limit tests the product before it is formed, so the multiplication below cannot
  // overflow.
  if (hours > kMax / kTicksPerHour) return kMax;
  if (hours < kMin / kTicksPerHour) return kMin;
  const std::int64_t span = hours * kTicksPerHour;
  // The sign is tested first because kMax - span is itself only certain to fit for a positive
  // span, and kMin - span for a negative one.
  if (span > 0 && StartTime > kMax - span) return kMax;
  if (span < 0 && StartTime < kMin - span) return kMin;
  return StartTime + span;
}

// Only records strictly later than StartTime count; one stamped with the same tick does not. The
// sub-tasks share the filtered list, so one record can serve several of them. A task without
// sub-tasks counts as done.
bool Task::AllDone(const std::vector<Record>& records) const {
  std::vector<Record> since;
  for (const Record& r : records)
    if (r.DateTime > StartTime) since.push_back(r);
  return std::all_of(SubTasks.begin(), SubTasks.end(), [&](const TaskElem& e) { return e.IsDone(since); });
}

std::string RecordsToJson(const std::vector<Record>& records) {
  Json arr = Json::array();
  for (const Record& r : records) {
    Json j = Json::object();
    j["Type"] = EnumToJson(r.Type);
    j["Value"] = r.Value;
    j["DateTime"] = DateTimeToJson(r.DateTime);
    arr.push_back(std::move(j));
  }
  return DumpCompact(arr);
}

std::string TasksToJson(const std::vector<Task>& tasks) {
  Json arr = Json::array();
  for (const Task& t : tasks) arr.push_back(TaskToJson(t));
  return DumpCompact(arr);
}

// With a `skipped` list, each bad record adds a line there and the rest are returned; with null,
// the first bad record fails the call. Text that does not parse or is not an array fails either
// way.
Result<std::vector<Record>> RecordsFromJson(std::string_view text, std::vector<std::string>* skipped) {
  using R = Result<std::vector<Record>>;
  auto parsed = ParseJson(text);
  if (!parsed.ok()) return R::Fail(parsed.error());
  if (!parsed.value().is_array()) return R::Fail("the records are not an array");
  std::vector<Record> out;
  std::size_t index = 0;
  for (const Json& j : parsed.value()) {
    auto rec = RecordFromJson(j);
    if (!rec.ok()) {
      if (!skipped) return R::Fail(rec.error());
      skipped->push_back("record " + std::to_string(index) + " skipped: " + rec.error());
    } else {
      out.push_back(rec.value());
    }
    // Advances for bad records too, so the number in a message is the position in the stored
    // array, not in `out`.
    ++index;
  }
  return R::Ok(std::move(out));
}

// Treats `skipped` as RecordsFromJson does. The result may be shorter than the stored array;
// TaskManager::UpdateCurrentTasks then draws tasks for the free places.
Result<std::vector<Task>> TasksFromJson(std::string_view text, std::vector<std::string>* skipped) {
  using R = Result<std::vector<Task>>;
  auto parsed = ParseJson(text);
  if (!parsed.ok()) return R::Fail(parsed.error());
  if (!parsed.value().is_array()) return R::Fail("the tasks are not an array");
  std::vector<Task> out;
  std::size_t index = 0;
  for (const Json& j : parsed.value()) {
    auto t = TaskFromJson(j);
    if (!t.ok()) {
      if (!skipped) return R::Fail(t.error());
      skipped->push_back("task " + std::to_string(index) + " skipped: " + t.error());
    } else {
      out.push_back(std::move(t.value()));
    }
    ++index;
  }
  return R::Ok(std::move(out));
}

}  // namespace qf
