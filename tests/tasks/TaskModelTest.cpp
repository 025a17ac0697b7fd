// The task records on their own: how each rule measures a sub-task, and the stored JSON texts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/DateTime.h"
#include "tasks/TaskModel.h"

namespace qf::test {
namespace {

// Puts every moment in December 2026, so a test names only the day and the time: At(23, 10) is
// 10:00:00 on the 23rd. Only whole seconds can be given, which suits the stored date text, since
// it carries no smaller part.
std::int64_t At(int day, int hour, int minute = 0, int second = 0) {
  return CivilToTicks({2026, 12, day, hour, minute, second});
}

// done and ratio are stated separately because one does not follow from the other: a record-count
// case stays at 0 until it is done, while a sum or score case shows its part of the way.
struct RuleCase {
  const char* name;
  TaskType type;
  int target;
  std::vector<int> values;  // reports of the sub-task's type
  bool done;
  float ratio;
};

class TaskElemRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TaskElemRule, MeasuresByTheRuleOfItsType) {
  const RuleCase& c = GetParam();
  std::vector<Record> records;
  // All reports of a case carry the same moment. A TaskElem holds no start time, so dropping early
  // reports is left to Task and plays no part here.
  for (int v : c.values) records.push_back({c.type, v, At(23, 10)});
  // The value is above every target in the cases, so a rule that forgot to compare types would
  // turn the unfinished ones done.
  records.push_back({TaskType::CoinsGot, 999999, At(23, 10)});  // another type never counts
  const TaskElem e{c.type, c.target, "label"};
  EXPECT_EQ(e.IsDone(records), c.done);
  EXPECT_FLOAT_EQ(e.GetCompleteRatio(records), c.ratio);
}

// Round, FHL and diamond types add up: 1+1 of 3 gives 2/3, and 3+3 of 3 is cut to 1. Score types
// take the largest report: two of 3000 against 5000 give 0.6, where a sum of 6000 would pass.
// Record types count reports and ignore their values, and one of two shows 0, not 0.5. A target of
// 0 is done with ratio 1 and no reports. The lambda's case names become part of the test names, so
// they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaskElemRule,
    ::testing::Values(RuleCase{"SumOfRounds", TaskType::ClassicRound, 3, {1, 1}, false, 2.f / 3.f},
                      RuleCase{"SumReached", TaskType::RushRound, 3, {1, 1, 1}, true, 1.f},
                      RuleCase{"SumCapsAtOne", TaskType::FHLGot, 3, {3, 3}, true, 1.f},
                      RuleCase{"ScoreIsTheBestSingleRoundNotTheSum", TaskType::CScoreReached, 5000, {3000, 3000},
                               false, 0.6f},
                      RuleCase{"ScoreReached", TaskType::MScoreReached, 5000, {3000, 5000}, true, 1.f},
                      RuleCase{"ScoreWithoutReports", TaskType::RScoreReached, 100, {}, false, 0.f},
                      RuleCase{"RecordCountShowsNothingBeforeTheTarget", TaskType::CNewRecord, 2, {700}, false, 0.f},
                      RuleCase{"RecordCountReached", TaskType::CNewRecord, 2, {700, 900}, true, 1.f},
                      RuleCase{"DiamondsSum", TaskType::DiamondGot, 20, {5, 10}, false, 0.75f},
                      RuleCase{"ZeroTargetIsMetFromTheStart", TaskType::ClassicRound, 0, {}, true, 1.f}),
    [](const auto& info) { return info.param.name; });

TEST(TaskElem, ATypeOutsideTheTableIsNeverDone) {
  // 14 is one past MNewRecord, the last type. The target of 0 would already be met for a known
  // type, so a false answer shows that the type is checked before the target, even with a matching
  // report.
  const TaskElem e{static_cast<TaskType>(14), 0, "x"};
  EXPECT_FALSE(e.IsDone({{static_cast<TaskType>(14), 5, 0}}));
  EXPECT_EQ(e.GetCompleteRatio({}), 0.f);
}

TEST(Task, OnlyReportsStrictlyAfterItsStartCount) {
  Task t;
  t.StartTime = At(23, 10);
  t.SubTasks = {{TaskType::ClassicRound, 1, "a"}, {TaskType::RushRound, 1, "b"}};
  // The ClassicRound report falls exactly on StartTime and is dropped, so one sub-task stays open
  // although the other is met. One second later, in the next check, it counts.
  EXPECT_FALSE(t.AllDone({{TaskType::ClassicRound, 1, At(23, 10)}, {TaskType::RushRound, 1, At(23, 11)}}));
  EXPECT_TRUE(t.AllDone({{TaskType::ClassicRound, 1, At(23, 10, 0, 1)}, {TaskType::RushRound, 1, At(23, 11)}}));
}

TEST(Task, EndTimeStaysInsideSixtyFourBitsForEveryLimit) {
  Task t;
  t.StartTime = CivilToTicks({2026, 12, 23, 10, 0, 0});
  t.TimeLimit = 30;
  // The limit is in hours: 30 hours from 10:00 on the 23rd end at 16:00 on the 24th.
  EXPECT_EQ(t.EndTime(), CivilToTicks({2026, 12, 24, 16, 0, 0}));
  // INT32_MAX hours in ticks is about 7.7e19, past the 64-bit limit of about 9.2e18. The
  // multiplication alone would overflow, before the start is even added.
  t.TimeLimit = INT32_MAX;
  EXPECT_GT(t.EndTime(), t.StartTime);
  t.TimeLimit = INT32_MIN;
  EXPECT_LT(t.EndTime(), t.StartTime);
  // Here the hour itself fits and only the addition overflows: five ticks are left below the
  // maximum. The end must stop at the limit, and likewise at the minimum for a negative limit.
  t.StartTime = INT64_MAX - 5;
  t.TimeLimit = 1;
  EXPECT_EQ(t.EndTime(), INT64_MAX);
  t.StartTime = INT64_MIN + 5;
  t.TimeLimit = -1;
  EXPECT_EQ(t.EndTime(), INT64_MIN);
}

TEST(TaskType, ParsesNamesAndNumbersOnly) {
  EXPECT_EQ(ParseTaskType("MNewRecord"), TaskType::MNewRecord);
  EXPECT_EQ(ParseTaskType("10"), TaskType::DiamondGot);
  // Names must match in case, numbers must lie in 0 to 13, and the whole text must be used up, so
  // a trailing space or semicolon is refused.
  for (const char* bad : {"", "14", "-1", "classicround", "3 ", "ClassicRound;"}) EXPECT_FALSE(ParseTaskType(bad)) << bad;
}

TEST(TaskJson, RecordsAreWrittenInTheStoredLayout) {
  const std::vector<Record> r = {{TaskType::CScoreReached, 3120, At(23, 18, 5, 9)}, {TaskType::FHLGot, 3, At(24, 7)}};
  const std::string text = RecordsToJson(r);
  // Compared character by character: key order, the lack of spaces, types as numbers and
  // zero-padded month/day/year dates with a 24-hour clock are all part of the layout. A change to
  // any of them fails here even if the reader still copes.
  EXPECT_EQ(text, R"([{"Type":7,"Value":3120,"DateTime":"12/23/2026 18:05:09"},)"
                  R"({"Type":3,"Value":3,"DateTime":"12/24/2026 07:00:00"}])");
  auto back = RecordsFromJson(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), r);
}

TEST(TaskJson, TasksAreWrittenInTheStoredLayoutAndReadBack) {
  Task t;
  t.Id = 8;
  t.Status = TaskStatus::Done;
  t.TitleLabel = "TaskTitle_BeatYourself";
  t.SubTasks = {{TaskType::RNewRecord, 1, "TaskDesc_RushRecord"}, {TaskType::MNewRecord, 2, "TaskDesc_MoveRecord"}};
  // Four different amounts, so that two swapped reward keys would show in the text: FHL is 1, HJQ
  // 2, HTL 3.
  t.Reward = {5, 1, 2, 3};
  t.Dependency = 4;
  t.TimeLimit = 72;
  t.StartTime = At(23, 9, 30);
  const std::string text = TasksToJson({t});
  EXPECT_EQ(text, R"([{"Id":8,"Status":1,"TitleLabel":"TaskTitle_BeatYourself","SubTasks":[)"
                  R"({"Type":12,"Target":1,"Desc":"TaskDesc_RushRecord"},{"Type":13,"Target":2,"Desc":"TaskDesc_MoveRecord"}],)"
                  R"("Reward":{"Diamond":5,"FHL":1,"HJQ":2,"HTL":3},"Dependency":4,"TimeLimit":72,)"
                  R"("StartTime":"12/23/2026 09:30:00"}])");
  auto back = TasksFromJson(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), std::vector<Task>{t});
}

TEST(TaskJson, DamagedTextsAreErrorsNotDefaults) {
  // In turn: no text, an object in place of the list, an element that is no object, a type above
  // 13, a number given as a string, a date in another order, and a missing key.
  for (const char* bad : {"", "{}", "[1]", R"([{"Type":15,"Value":1,"DateTime":"12/23/2026 10:00:00"}])",
                          R"([{"Type":1,"Value":"1","DateTime":"12/23/2026 10:00:00"}])",
                          R"([{"Type":1,"Value":1,"DateTime":"2026-12-23"}])", R"([{"Type":1,"Value":1}])"})
    EXPECT_FALSE(RecordsFromJson(bad).ok()) << bad;
  // For tasks the failures are missing keys, a negative Target and a Status of 3.
  for (const char* bad : {"[{}]", R"([{"Id":1,"Status":0,"TitleLabel":"t","SubTasks":[{"Type":0,"Target":-1,"Desc":"d"}],"Reward":{"Diamond":0,"FHL":0,"HJQ":0,"HTL":0},"Dependency":0,"TimeLimit":1,"StartTime":"12/23/2026 10:00:00"}])", R"([{"Id":1,"Status":3,"TitleLabel":"t","SubTasks":[],"Reward":{"Diamond":0,"FHL":0,"HJQ":0,"HTL":0},"Dependency":0,"TimeLimit":1,"StartTime":"12/23/2026 10:00:00"}])"})
    EXPECT_FALSE(TasksFromJson(bad).ok()) << bad;
}

}  // namespace
}  // namespace qf::test
