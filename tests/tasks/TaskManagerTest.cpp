// The task service in a scene on simulated time, over the real registry and an in-memory
// store: drawing, reports, expiry at a start, pruning of the log, collecting rewards.
#include "TaskFixture.h"

namespace qf::test {
namespace {

using TaskManagerTest = TaskFixture;

TEST_F(TaskManagerTest, FirstStartDrawsDistinctTasksAndStoresThemAtOnce) {
  Start(2);
  EXPECT_EQ(tasks->taskRepo.size(), 3u);
  ASSERT_EQ(tasks->currentTasks.size(), 2u);
  EXPECT_EQ(CurrentIds().size(), 2u);
  auto stored = TasksFromJson(prefs.GetString(kCurrentTasksKey, ""));
  ASSERT_TRUE(stored.ok()) << stored.error();
  EXPECT_EQ(stored.value(), tasks->currentTasks);
  EXPECT_EQ(prefs.GetString(kTaskRecordsKey, "absent"), "absent") << "no report, no log written";
}

TEST_F(TaskManagerTest, TheInventoryReportsReachTheServiceAndFinishATask) {
  Start();
  Later(10 * 10'000'000LL);  // reports count only after the start
  registry->inventory->UpdateBestScore(2500);
  EXPECT_EQ(Current(2).Status, TaskStatus::Ready);
  registry->inventory->UpdateBestScore(3100);
  EXPECT_EQ(Current(2).Status, TaskStatus::Done);
  EXPECT_EQ(Current(1).Status, TaskStatus::Ready);
  auto log = RecordsFromJson(prefs.GetString(kTaskRecordsKey, ""));
  ASSERT_TRUE(log.ok());
  // Both rounds' reached reports and the new records of each, in order.
  EXPECT_EQ(log.value().size(), 4u);
  EXPECT_NE(prefs.GetString(kCurrentTasksKey, "").find(R"("Id":2,"Status":1)"), std::string::npos);
}

TEST_F(TaskManagerTest, AReportInTheSameSecondAsTheStartDoesNotCount) {
  Start();
  tasks->Achieve(TaskType::RushRound, 1);
  EXPECT_EQ(Current(3).Status, TaskStatus::Ready);
  Later(10'000'000LL);
  tasks->Achieve(TaskType::RushRound, 1);
  EXPECT_EQ(Current(3).Status, TaskStatus::Done);
}

TEST_F(TaskManagerTest, ReportsMadeBeforeATaskWasDrawnDoNotCountForIt) {
  Start(1);
  const int first = *CurrentIds().begin();
  Later(kHour);
  tasks->Achieve(TaskType::ClassicRound, 1);
  tasks->Achieve(TaskType::ClassicRound, 1);
  tasks->Achieve(TaskType::CScoreReached, 5000);
  tasks->Achieve(TaskType::RushRound, 1);
  EXPECT_EQ(Current(first).Status, TaskStatus::Done);
  // The next start, a day and a half later, finds the first task expired (or, the 48 h one,
  // still current); what it draws is judged only by reports after that start, though the log
  // still holds reports that would finish every task.
  Later(36 * kHour);
  Start(3);
  EXPECT_EQ(tasks->records.size(), 4u);
  const std::int64_t drawnAt = tasks->taskRepo.front().StartTime;
  int drawn = 0;
  for (const Task& t : tasks->currentTasks) {
    if (t.StartTime != drawnAt) continue;
    ++drawn;
    EXPECT_EQ(t.Status, TaskStatus::Ready) << t.Id;
  }
  EXPECT_GE(drawn, 2);
}

TEST_F(TaskManagerTest, ExpiryHappensOnlyAtTheNextStartEvenForADoneTask) {
  Start(3);
  Later(kHour);
  tasks->Achieve(TaskType::RushRound, 1);
  ASSERT_EQ(Current(3).Status, TaskStatus::Done);
  Later(12 * kHour);  // past the Rush task's 12 hours
  tasks->Achieve(TaskType::ClassicRound, 1);
  EXPECT_TRUE(CurrentIds().count(3)) << "still listed while the service runs";
  Start(3);
  EXPECT_FALSE(CurrentIds().count(3) && Current(3).Status == TaskStatus::Done) << "the expired Done task is gone";
  EXPECT_EQ(tasks->currentTasks.size(), 3u) << "topped up again (the table may repeat an id)";
}

TEST_F(TaskManagerTest, TheLogKeepsOnlyTheLastTwoDaysAfterAStart) {
  Start();
  tasks->Achieve(TaskType::ClassicRound, 1);
  Later(36 * kHour);
  tasks->Achieve(TaskType::ClassicRound, 1);
  Later(13 * kHour);  // the first report is now 49 h old, the second 13 h
  Start();
  ASSERT_EQ(tasks->records.size(), 1u);
  EXPECT_EQ(tasks->records[0].DateTime, CivilToTicks({2026, 12, 24, 22, 0, 0}));
}

TEST_F(TaskManagerTest, CollectingPaysOnceAndIsStoredAtOnce) {
  Start();
  Later(kHour);
  const int diamonds = registry->inventory->diamond;
  const int hammers = registry->inventory->hammer;
  std::size_t index = 0;
  while (tasks->currentTasks[index].Id != 2) ++index;
  EXPECT_FALSE(tasks->Collect(index)) << "not done yet";
  tasks->Achieve(TaskType::CScoreReached, 3000);
  ASSERT_TRUE(tasks->Collect(index));
  EXPECT_FALSE(tasks->Collect(index)) << "a second press pays nothing";
  EXPECT_FALSE(tasks->Collect(99));
  EXPECT_EQ(registry->inventory->diamond, diamonds);
  EXPECT_EQ(registry->inventory->hammer, hammers + 2);
  EXPECT_EQ(prefs.GetInt("hammer", -1), hammers + 2);
  EXPECT_EQ(prefs.GetInt("flash", -1), registry->inventory->flash);
  Start();
  EXPECT_EQ(Current(2).Status, TaskStatus::Collected) << "collected survives a restart";
}

TEST_F(TaskManagerTest, AKillDuringCollectingNeverPaysTwice) {
  // Killed after each number of writes of the collection in turn: whatever the store holds
  // then, a restart pays the reward at most once in all.
  for (int writes = 0; writes <= 16; ++writes) {
    SCOPED_TRACE(writes);
    prefs = MemoryPreferenceStore();
    Reboot();
    Start();
    Later(kHour);
    tasks->Achieve(TaskType::CScoreReached, 3000);
    const int hammers = registry->inventory->hammer;
    std::size_t index = 0;
    while (tasks->currentTasks[index].Id != 2) ++index;
    store.writesLeft = writes;
    ASSERT_TRUE(tasks->Collect(index));
    Reboot();
    Start();
    int paid = (registry->inventory->hammer - hammers) / 2;
    for (std::size_t i = 0; i < tasks->currentTasks.size(); ++i)
      if (tasks->currentTasks[i].Id == 2 && tasks->Collect(i)) paid += 1;
    EXPECT_LE(paid, 1);
  }
}

TEST_F(TaskManagerTest, DamagedStoredTextsAreLoggedAndReplaced) {
  prefs.SetString(kTaskRecordsKey, "[{\"Type\":");
  prefs.SetString(kCurrentTasksKey, "not json");
  Start();
  EXPECT_TRUE(tasks->records.empty());
  EXPECT_EQ(tasks->currentTasks.size(), 3u);
  EXPECT_EQ(ErrorLines().size(), 2u);
}

TEST_F(TaskManagerTest, ASmallerTableThanPlacesDrawsNothingAndAMissingTableIsLogged) {
  Start(4);
  EXPECT_TRUE(tasks->currentTasks.empty());
  table = dir.File("absent.csv");
  Start(3);
  EXPECT_TRUE(tasks->taskRepo.empty());
  EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(TaskManagerTest, MultiRandomGivesDistinctIndicesOrNothing) {
  Start();
  EXPECT_TRUE(tasks->MultiRandom(2, 3).empty());
  EXPECT_TRUE(tasks->MultiRandom(5, 0).empty());
  const std::vector<int> all = tasks->MultiRandom(6, 6);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace qf::test
