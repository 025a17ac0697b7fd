// The task table as authored: the shipped one, and what happens to lines that are not right.
#include <gtest/gtest.h>

#include <set>

#include "data/ContentPath.h"
#include "data/TextFile.h"
#include "tasks/TaskTable.h"

namespace qf::test {
namespace {

TEST(TaskTable, ShippedTableReadsWholeAndUsesEveryReportedType) {
  auto text = ReadTextFile(ContentPath("task-config.csv"));
  ASSERT_TRUE(text.ok()) << text.error();
  // 42 is an arbitrary start moment; finding it in every task below shows that the reader hands it
  // on unchanged.
  auto table = ReadTaskTable(text.value(), 42);
  ASSERT_TRUE(table.ok()) << table.error();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(table.value().problems.empty()) << table.value().problems.front();
  ASSERT_GE(table.value().tasks.size(), 10u);
  std::set<int> ids;
  std::set<TaskType> types;
  for (const Task& t : table.value().tasks) {
    // insert reports false in second when the id is already in the set, which catches a repeated
    // id at its second line.
    EXPECT_TRUE(ids.insert(t.Id).second) << "id " << t.Id << " twice";
    EXPECT_GE(t.TimeLimit, 12);
    EXPECT_LE(t.TimeLimit, 72);
    EXPECT_GE(t.SubTasks.size(), 1u);
    EXPECT_LE(t.SubTasks.size(), 3u);
    // One kind of reward is enough, so the four amounts are checked as a sum.
    EXPECT_GT(t.Reward.Diamond + t.Reward.FHL + t.Reward.HJQ + t.Reward.HTL, 0) << t.Id;
    EXPECT_EQ(t.Status, TaskStatus::Ready);
    EXPECT_EQ(t.StartTime, 42);
    for (const TaskElem& e : t.SubTasks) types.insert(e.Type);
  }
  // 13 is the highest type number. A type added after it is covered only once this bound is
  // raised.
  for (int t = 0; t <= 13; ++t) {
    if (t == static_cast<int>(TaskType::CoinsGot)) continue;  // nothing in the game reports coins
    EXPECT_TRUE(types.count(static_cast<TaskType>(t))) << "no task uses type " << t;
  }
}

TEST(TaskTable, ColumnsArePlacedByPositionWithTheRewardInItsOwnOrder) {
  // The shortened headings show that names in the first line do not matter, only the position. The
  // type column mixes a name with a number, 9 being MScoreReached. The third target and
  // description have no type to go with and are dropped. The rewards 1, 2, 3, 4 differ so that a
  // shifted column shows.
  auto table = ReadTaskTable("Id,T,Ty,Ta,D,Di,F,Hj,Ht,De,Tl\n"
                             "7,Title,RushRound;9,2;800;99,DescA;DescB;DescC,1,2,3,4,5,36\n",
                             100);
  ASSERT_TRUE(table.ok());
  ASSERT_EQ(table.value().tasks.size(), 1u);
  const Task& t = table.value().tasks[0];
  EXPECT_EQ(t.Id, 7);
  EXPECT_EQ(t.TitleLabel, "Title");
  EXPECT_EQ(t.SubTasks, (std::vector<TaskElem>{{TaskType::RushRound, 2, "DescA"}, {TaskType::MScoreReached, 800, "DescB"}}))
      << "extra targets and descriptions are ignored";
  EXPECT_EQ(t.Reward, (Reward{1, 2, 3, 4}));
  EXPECT_EQ(t.Dependency, 5);
  EXPECT_EQ(t.TimeLimit, 36);
}

TEST(TaskTable, MalformedLinesAreLeftOutAndNamedWhileTheRestIsRead) {
  // Each bad line has one fault of its own, between two good ones. Too few targets is a fault,
  // unlike too many: line D has two types and one target.
  auto table = ReadTaskTable("Id,T,Ty,Ta,D,Di,F,Hj,Ht,De,Tl\n"
                             "1,A,ClassicRound,1,d,0,0,0,0,0,24\n"
                             "x,B,ClassicRound,1,d,0,0,0,0,0,24\n"
                             "3,C,Nonsense,1,d,0,0,0,0,0,24\n"
                             "4,D,ClassicRound;RushRound,1,d;e,0,0,0,0,0,24\n"
                             "5,E,ClassicRound,1,d,0,0,0\n"
                             "6,F,ClassicRound,many,d,0,0,0,0,0,24\n"
                             "7,G,MoveRound,2,d,0,0,0,0,0,12\n",
                             0);
  // Bad lines do not fail the read; they only end up in problems.
  ASSERT_TRUE(table.ok());
  ASSERT_EQ(table.value().tasks.size(), 2u);
  EXPECT_EQ(table.value().tasks[0].Id, 1);
  EXPECT_EQ(table.value().tasks[1].Id, 7);
  // Problems keep the order of the lines, so each index below belongs to one bad line. The fifth,
  // for the target "many", is only counted.
  ASSERT_EQ(table.value().problems.size(), 5u);
  EXPECT_NE(table.value().problems[0].find("line 3"), std::string::npos) << table.value().problems[0];
  EXPECT_NE(table.value().problems[1].find("\"Nonsense\" is not a task type"), std::string::npos);
  EXPECT_NE(table.value().problems[2].find("2 sub-task types but 1 targets"), std::string::npos);
  EXPECT_NE(table.value().problems[3].find("8 columns"), std::string::npos);
}

// With the quote never closed, the text cannot be split into rows, so the whole read fails instead
// of adding a problem.
TEST(TaskTable, ATextThatIsNoTableIsAnError) { EXPECT_FALSE(ReadTaskTable("\"unterminated\n", 0).ok()); }

}  // namespace
}  // namespace qf::test
