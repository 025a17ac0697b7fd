// The tasks as the player meets them in the menu, through the driver: the row of task buttons,
// the popup "Task" with its progress, collecting, and what a restart does to the tasks and the
// log. Stored tasks and logs are written by hand in their stored form, as an earlier run left
// them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/DriverFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tasks/TaskButton.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskPopup.h"
#include "ui/MainMenuManager.h"

namespace qf::test {
namespace {

// One requirement of a stored task. The type is the bare number the store holds; desc is a text
// key, or a filler such as "d" where the test does not read it.
struct Sub {
  int type;
  int target;
  const char* desc;
};

// One stored task, member by member in the stored order.
Json StoredTask(int id, int status, const char* title, const std::vector<Sub>& subs, int diamonds, int limit,
                const char* start) {
  Json list = Json::array();
  for (const Sub& s : subs) list.push_back(Json{{"Type", s.type}, {"Target", s.target}, {"Desc", s.desc}});
  // The other rewards are fixed at 0, so collecting the task changes the diamonds by `diamonds`
  // and nothing else.
  return Json{{"Id", id},
              {"Status", status},
              {"TitleLabel", title},
              {"SubTasks", std::move(list)},
              {"Reward", Json{{"Diamond", diamonds}, {"FHL", 0}, {"HJQ", 0}, {"HTL", 0}}},
              {"Dependency", 0},
              {"TimeLimit", limit},
              {"StartTime", start}};
}

Json Report(int type, int value, const char* when) { return Json{{"Type", type}, {"Value", value}, {"DateTime", when}}; }

// Stored texts hold a type's number and not its name, so renumbering the task types would change
// what these hand-written tasks and reports mean.
constexpr int kClassicRound = 0, kCScoreReached = 7, kCNewRecord = 11;
constexpr const char* kNow = "12/23/2026 10:00:00";

// Each test writes the store it starts from; set_clock and restart_app then stand for later times
// and later runs. The helpers look objects up anew at every call, so a test need not hold a
// pointer into a menu or popup across a scene change or restart.
struct TaskMenuTest : ::testing::Test {
  DriverSession s;

  // The app as the desktop starts it, on to the menu.
  void StartMenu(Json prefs, const char* now = kNow) {
    if (!prefs.contains("bestScore")) prefs["bestScore"] = 100;
    s.Send(Json{{"cmd", "start"}, {"entry", "loader"}, {"now", now}, {"prefs", std::move(prefs)}});
    ToMenu();
  }
  // Used after restart_app too. A failed ASSERT in here ends this helper, not the test that called
  // it.
  void ToMenu() {
    s.Advance(1.5);
    ASSERT_EQ(s.State()["scene"], "menu");
  }
  MainMenuManager& Menu() { return *s.app().menu().menu; }
  // The row follows the service's list, so index i means the same task here, in OpenTask and in
  // State()["tasks"].
  std::vector<GameObject*> Buttons() {
    std::vector<GameObject*> out;
    for (const auto& c : Menu().taskParent->children()) out.push_back(c.get());
    return out;
  }
  std::string ButtonLabel(std::size_t i) { return Buttons().at(i)->FindChild("Text")->GetComponent<Text>()->text; }
  // Call this while the popup is up, as the result of the lookup is dereferenced at once.
  TaskPopup& Popup() { return *s.FindPopup("Task")->gameObject().GetComponent<TaskPopup>(); }
  // The task buttons share one name, so the index picks the one to tap. The 0.3 seconds let the
  // popup come up before Rows or Popup look at it.
  void OpenTask(int index) {
    s.Send(Json{{"cmd", "tap"}, {"target", "OpenTask"}, {"index", index}});
    s.Advance(0.3);
  }
  // Progress rows of the popup now up: (n/target, bar value), in order.
  std::vector<std::pair<std::string, float>> Rows() {
    // Label and bar are both kept because they can differ: one new record of two reads "1/2"
    // beside a bar at 0.
    std::vector<std::pair<std::string, float>> out;
    for (const auto& row : Popup().taskParent->children()) {
      if (!row->activeSelf()) continue;
      const Slider* bar = row->GetComponentInChildren<Slider>(true);
      if (!bar) continue;  // the collect button
      out.emplace_back(row->FindChild("Count")->GetComponent<Text>()->text, bar->value());
    }
    return out;
  }
  int Diamonds() { return s.State()["inventory"]["diamond"].get<int>(); }
  std::vector<std::string> Analytics() {
    std::vector<std::string> out;
    // Held in a variable, since ranging over a member of a temporary dangles. Reading takes the
    // events away, so a call whose result is dropped clears what came before.
    const Json e = s.Events();
    for (const Json& n : e["analytics"]) out.push_back(n.get<std::string>());
    return out;
  }
};

// Which tasks are drawn is left to chance, so the service's list, the stored text and the buttons
// are compared with one another and no id is named.
TEST_F(TaskMenuTest, AFirstStartDrawsDistinctTasksStoresThemAndShowsOneCountingButtonEach) {
  StartMenu(Json::object());
  const Json tasks = s.State()["tasks"];
  ASSERT_EQ(tasks.size(), 3u) << "taskNum of config.json";
  std::set<int> ids;
  for (const Json& t : tasks) ids.insert(t["Id"].get<int>());
  EXPECT_EQ(ids.size(), 3u) << "one draw gives distinct tasks";
  // The list is a JSON text inside the prefs, so it has to be parsed a second time.
  const Json stored = ParseJson(s.Prefs()["CurrentTasks"].get<std::string>()).value();
  ASSERT_EQ(stored.size(), 3u) << "stored at once";
  ASSERT_EQ(Buttons().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(stored[i]["Id"], tasks[i]["Id"]);
    EXPECT_EQ(Buttons()[i]->name(), "OpenTask");
    const TaskButton* b = Buttons()[i]->GetComponent<TaskButton>();
    ASSERT_NE(b->task, nullptr);
    EXPECT_EQ(b->task->Id, tasks[i]["Id"].get<int>()) << "the row follows the list";
  }
  s.Advance(2);
  const Json later = s.State()["tasks"];
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ButtonLabel(i), later[i]["left"].get<std::string>()) << i;
}

TEST_F(TaskMenuTest, ThirtyHoursLeftShowsSixHoursOnTheButton) {
  // The limit is 12/21 22:00 plus 72 hours, so 12/24 22:00. Two more tasks are drawn to fill the
  // list, but the stored one keeps place 0.
  StartMenu(Json{{"CurrentTasks",
                  DumpCompact(Json::array({StoredTask(13, 0, "TaskTitle_Marathon", {{kClassicRound, 5, "d"}}, 30, 72,
                                                      "12/21/2026 22:00:00")}))}});
  // Half a second short of 30 hours before the limit, then half a second of frames.
  s.Send(R"({"cmd":"set_clock","now":"12/23/2026 15:59:59"})");
  // At 15:59:59 there are 30:00:01 left. Half a second later the fraction is dropped and the full
  // 24 hours are left out, which gives 06:00:00.
  s.Advance(0.5);
  EXPECT_EQ(ButtonLabel(0), "06:00:00") << "whole days are not shown";
  EXPECT_EQ(s.State()["tasks"][0]["left"], "06:00:00");
}

TEST_F(TaskMenuTest, ThePopupCountsOnlyLaterReportsTheBestScoreAndWholeRecords) {
  const Json tasks = Json::array(
      {StoredTask(13, 0, "TaskTitle_Marathon",
                  {{kClassicRound, 5, "TaskDesc_Classic5"}, {kCScoreReached, 5000, "TaskDesc_ClassicScore5000"}}, 30,
                  72, "12/23/2026 09:00:00"),
       StoredTask(7, 0, "TaskTitle_RecordBreaker", {{kCNewRecord, 2, "TaskDesc_ClassicRecord"}}, 20, 72,
                  "12/23/2026 09:00:00")});
  // Of the rounds just 09:30:00 lies after the start: 1/5, a bar of 0.2. The best score is 3000 of
  // 5000, so 0.6, where a sum would read 6000. The record's value of 3000 is not added up; the
  // report counts as one.
  const Json log = Json::array({Report(kClassicRound, 1, "12/23/2026 08:59:59"),  // before the start
                                Report(kClassicRound, 1, "12/23/2026 09:00:00"),  // at it: not after
                                Report(kClassicRound, 1, "12/23/2026 09:30:00"),
                                Report(kCScoreReached, 3000, "12/23/2026 09:10:00"),
                                Report(kCScoreReached, 3000, "12/23/2026 09:20:00"),
                                Report(kCNewRecord, 3000, "12/23/2026 09:20:00")});
  StartMenu(Json{{"CurrentTasks", DumpCompact(tasks)}, {"TaskRecords", DumpCompact(log)}});
  ASSERT_EQ(s.State()["tasks"].size(), 3u) << "the two kept and one drawn";
  // Throws away the events of the start, so the next read holds just what opening the popup sends.
  Analytics();
  OpenTask(0);
  EXPECT_EQ(s.State()["popups"], Json::array({"Task"}));
  EXPECT_EQ(Analytics(), std::vector<std::string>{"Enter_Task"});
  EXPECT_EQ(s.Send(R"({"cmd":"popup","name":"Task"})")["labels"], Json::array({"Marathon"}));
  const auto marathon = Rows();
  ASSERT_EQ(marathon.size(), 2u);
  EXPECT_EQ(marathon[0].first, "1/5") << "only the report after the start counts";
  EXPECT_FLOAT_EQ(marathon[0].second, 0.2f);
  EXPECT_EQ(marathon[1].first, "3000/5000") << "the best round, not the sum of two";
  EXPECT_FLOAT_EQ(marathon[1].second, 0.6f);
  s.Tap("Close Task");
  s.Advance(0.3);
  OpenTask(1);
  const auto record = Rows();
  ASSERT_EQ(record.size(), 1u);
  EXPECT_EQ(record[0].first, "1/2");
  EXPECT_FLOAT_EQ(record[0].second, 0.f) << "one new record of two shows nothing yet";
  EXPECT_FALSE(Popup().collectButton->interactable) << "a Ready task cannot be collected";
}

// The bar of a record task stays at 0 for 1 of 2 and jumps to 1 with the second. The status turns
// to Done while the service runs, without a restart.
TEST_F(TaskMenuTest, ARecordCompletesTheCountOnlyWhenTheSecondComes) {
  const Json tasks = Json::array({StoredTask(7, 0, "TaskTitle_RecordBreaker",
                                             {{kCNewRecord, 2, "TaskDesc_ClassicRecord"}}, 20, 72, kNow)});
  StartMenu(Json{{"CurrentTasks", DumpCompact(tasks)}, {"bestScore", 100}});
  // Two new Classic bests, as the end of a round reports them.
  s.Advance(1);
  // No round was started here, so the mode is set by hand before the scores are reported. 200
  // beats the stored 100 and 300 then beats 200: two new records.
  s.app().registry().settings->mode = Mode::Classic;
  s.app().registry().inventory->UpdateBestScore(200);
  OpenTask(0);
  EXPECT_FLOAT_EQ(Rows().at(0).second, 0.f);
  s.Tap("Close Task");
  s.Advance(1);
  s.app().registry().inventory->UpdateBestScore(300);
  OpenTask(0);
  EXPECT_FLOAT_EQ(Rows().at(0).second, 1.f);
  EXPECT_EQ(s.State()["tasks"][0]["Status"], 1) << "Done";
  EXPECT_TRUE(Popup().collectButton->interactable);
}

TEST_F(TaskMenuTest, CollectingPaysOnceShowsTheDiamondsAndMarksTheButton) {
  const Json tasks = Json::array({StoredTask(4, 1, "TaskTitle_HighScorer", {{kCScoreReached, 3000, "d"}}, 15, 48,
                                             "12/23/2026 08:00:00")});
  StartMenu(Json{{"CurrentTasks", DumpCompact(tasks)}, {"diamond", 45}});
  OpenTask(0);
  EXPECT_EQ(s.Send(R"({"cmd":"popup","name":"Task"})")["buttons"], 1) << "the collect button is slot 1";
  // Two presses through the popup's slot and a third by the control's name. With 45 stored and a
  // reward of 15, one payment gives 60; three would give 90.
  s.PressButton("Task", 1);
  s.PressButton("Task", 1);
  s.Tap("GetReward");
  EXPECT_EQ(Diamonds(), 60) << "paid once";
  EXPECT_EQ(Menu().diamondText->text, "60") << "the counter shows the reward at once";
  // Diamonds and status must both have reached the store: after a restart, a paid reward whose
  // task still read Done could be collected again.
  const Json prefs = s.Prefs();
  EXPECT_EQ(prefs["diamond"], 60);
  EXPECT_EQ(ParseJson(prefs["CurrentTasks"].get<std::string>()).value()[0]["Status"], 2) << "Collected, stored";
  EXPECT_FALSE(Popup().collectButton->interactable);
  EXPECT_EQ(Popup().collectButton->gameObject().FindChild("Caption")->GetComponent<Text>()->text, "Collected");
  s.Tap("Close Task");
  s.Advance(0.3);
  EXPECT_EQ(s.State()["popups"], Json::array());
  EXPECT_EQ(Buttons()[0]->FindChild("State")->GetComponent<Text>()->text, "Collected");
  EXPECT_FALSE(Buttons()[0]->FindChild("Text")->activeSelf()) << "no countdown on a task that is not Ready";
  // Nor after a restart: the collected task stays collected and pays nothing more.
  s.Send(R"({"cmd":"restart_app"})");
  ToMenu();
  OpenTask(0);
  s.PressButton("Task", 1);
  // A second payment after the restart would read 75.
  EXPECT_EQ(Diamonds(), 60);
}

TEST_F(TaskMenuTest, ADoneTaskPastItsLimitStaysUntilTheNextStartAndIsThenDropped) {
  // The limit is 08:00 plus 12 hours, so 20:00. The first start at 10:00 keeps the task; the clock
  // then goes to 21:00, one hour past the limit.
  const Json tasks = Json::array({StoredTask(3, 1, "TaskTitle_EveryMove", {{2, 1, "d"}}, 9, 12, "12/23/2026 08:00:00")});
  StartMenu(Json{{"CurrentTasks", DumpCompact(tasks)}, {"diamond", 0}});
  s.Send(R"({"cmd":"set_clock","now":"12/23/2026 21:00:00"})");
  s.Advance(0.5);
  Json listed = s.State()["tasks"];
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0]["Id"], 3) << "expiry waits for the next start";
  EXPECT_EQ(listed[0]["left"], "01:00:00") << "the time since the limit, without a sign";
  s.Send(R"({"cmd":"restart_app"})");
  ToMenu();
  listed = s.State()["tasks"];
  ASSERT_EQ(listed.size(), 3u) << "a fresh draw fills the place";
  for (std::size_t i = 0; i < 3; ++i) {
    const TaskButton* b = Buttons()[i]->GetComponent<TaskButton>();
    // The draw may pick id 3 from the table again, so the id alone proves nothing. A newly drawn
    // task begins Ready, and Done marks the old one.
    EXPECT_FALSE(b->task->Id == 3 && b->task->TimeLimit == 12 && b->task->Status == TaskStatus::Done)
        << "the expired task and its reward are gone";
  }
  const Json stored = ParseJson(s.Prefs()["CurrentTasks"].get<std::string>()).value();
  ASSERT_EQ(stored.size(), 3u);
  // A drawn task carries the time of its own start, so the old start time would betray the dropped
  // task even if its id came back.
  for (const Json& t : stored) EXPECT_NE(t["StartTime"], "12/23/2026 08:00:00") << "and gone from the stored list";
}

TEST_F(TaskMenuTest, ReportsOlderThanTwoDaysNoLongerCountAfterARestart) {
  const Json tasks = Json::array(
      {StoredTask(13, 0, "TaskTitle_Marathon", {{kClassicRound, 5, "TaskDesc_Classic5"}}, 30, 72, "12/23/2026 08:00:00")});
  // At the restart this report is 48 hours and one second old, just over what the log keeps. The
  // task itself runs until 12/26 08:00, so the report goes and the task stays.
  const Json log = Json::array({Report(kClassicRound, 1, "12/23/2026 09:00:00")});
  StartMenu(Json{{"CurrentTasks", DumpCompact(tasks)}, {"TaskRecords", DumpCompact(log)}});
  OpenTask(0);
  EXPECT_EQ(Rows().at(0).first, "1/5");
  s.Send(R"({"cmd":"set_clock","now":"12/25/2026 09:00:01"})");
  s.Send(R"({"cmd":"restart_app"})");
  ToMenu();
  ASSERT_EQ(s.State()["tasks"][0]["Id"], 13) << "the 72-hour task is still current";
  OpenTask(0);
  EXPECT_EQ(Rows().at(0).first, "0/5");
}

TEST_F(TaskMenuTest, OneServiceRunsAcrossTheScenesExpiryAndPruningWaitForTheNextStart) {
  const Json tasks = Json::array({StoredTask(3, 1, "TaskTitle_EveryMove", {{2, 1, "d"}}, 9, 12, "12/23/2026 08:00:00")});
  const Json log = Json::array({Report(kClassicRound, 1, "12/21/2026 10:00:00")});
  StartMenu(Json{{"CurrentTasks", DumpCompact(tasks)}, {"TaskRecords", DumpCompact(log)}});
  const Json drawn = s.State()["tasks"];
  ASSERT_EQ(drawn.size(), 3u);
  // The first task's limit passes, and the log's report grows older than two days.
  s.Send(R"({"cmd":"set_clock","now":"12/23/2026 21:00:00"})");
  // A change of scene must not count as a start of the service. If it did, the task whose limit
  // passed at 20:00 would be gone on the first trip.
  for (int trip = 0; trip < 2; ++trip) {
    s.Tap("Play");
    s.Advance(0.5);
    ASSERT_EQ(s.State()["scene"], "game");
    Json listed = s.State()["tasks"];
    ASSERT_EQ(listed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(listed[i]["Id"], drawn[i]["Id"]) << "trip " << trip << ": the same tasks";
    EXPECT_EQ(listed[0]["Status"], 1) << "the Done task past its limit stays to be collected";
    s.Tap("Pause");
    s.Advance(0.3);
    s.LeaveBy("OnclickQuit", 1.5);
    ASSERT_EQ(s.State()["scene"], "menu");
    EXPECT_EQ(s.State()["tasks"][0]["Id"], 3);
  }
  s.Send(R"({"cmd":"restart_app"})");
  ToMenu();
  const Json after = s.State();  // held: ranging over a member of a temporary dangles
  // Id 3 may have been drawn anew, but then it is Ready, so the check asks for id and status
  // together.
  for (const Json& t : after["tasks"]) EXPECT_FALSE(t["Id"] == 3 && t["Status"] == 1) << "dropped at the next start";
}

TEST_F(TaskMenuTest, ADamagedStoredRecordOrTaskIsSkippedAloneWithOneLineNamingIt) {
  Json log = Json::array({Report(kClassicRound, 1, "12/23/2026 09:00:00"), Report(99, 1, "12/23/2026 09:10:00"),
                          Report(kClassicRound, 1, "12/23/2026 09:20:00")});
  // Entry 3, counted from 0. The value is above 2147483647, the largest a 32-bit int holds, so the
  // record has to be skipped and not cut down to another number.
  log.push_back(Json{{"Type", kClassicRound}, {"Value", 5000000000LL}, {"DateTime", "12/23/2026 09:30:00"}});
  log.push_back(Report(kClassicRound, 1, "12/23/2026 09:40:00"));
  // The middle task has a start time that cannot be read. The two around it keep their order and
  // move up to places 0 and 1, and a drawn task takes place 2.
  Json tasks = Json::array(
      {StoredTask(13, 0, "TaskTitle_Marathon", {{kClassicRound, 5, "TaskDesc_Classic5"}}, 30, 72, "12/23/2026 08:00:00"),
       StoredTask(7, 0, "TaskTitle_RecordBreaker", {{kCNewRecord, 1, "d"}}, 20, 72, "not a date"),
       StoredTask(3, 1, "TaskTitle_EveryMove", {{2, 1, "d"}}, 9, 12, "12/23/2026 08:00:00")});
  StartMenu(Json{{"CurrentTasks", DumpCompact(tasks)}, {"TaskRecords", DumpCompact(log)}});
  const std::vector<std::string> errors = s.ErrorLines();
  ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
  // rfind from position 0 asks whether the line begins with this text. The expected order also
  // fixes that the log is read before the tasks.
  EXPECT_EQ(errors[0].rfind("task log: record 1 skipped: ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("task log: record 3 skipped: ", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("current tasks: task 1 skipped: ", 0), 0u) << errors[2];
  const Json listed = s.State()["tasks"];
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0]["Id"], 13);
  EXPECT_EQ(listed[1]["Id"], 3);
  EXPECT_EQ(listed[1]["Status"], 1) << "the Done reward not yet collected is still there";
  OpenTask(0);
  EXPECT_EQ(Rows().at(0).first, "3/5") << "the three sound reports still count";
}

}  // namespace
}  // namespace qf::test
