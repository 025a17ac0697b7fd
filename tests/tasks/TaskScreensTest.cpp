// The task button's countdown and the task popup's contents, on a small hand-made popup.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tasks/TaskButton.h"
#include "tasks/TaskPopup.h"

namespace qf::test {
namespace {

TEST(TaskButtonText, HoursWithinTheDayMinutesAndSecondsWithoutSign) {
  constexpr std::int64_t s = 10'000'000;
  // Hours wrap at 24 and whole days are dropped, so 30 hours read as 06.
  EXPECT_EQ(TaskButton::FormatLeft(30 * 3600 * s), "06:00:00");
  EXPECT_EQ(TaskButton::FormatLeft((5 * 3600 + 7 * 60 + 9) * s), "05:07:09");
  EXPECT_EQ(TaskButton::FormatLeft(-(61 * s)), "00:01:01") << "time since the limit, unsigned";
  // INT64_MIN has no positive counterpart in 64 bits, so plainly negating it to drop the sign
  // would overflow. It must give the same text as its neighbour, which can be negated.
  EXPECT_EQ(TaskButton::FormatLeft(INT64_MIN), TaskButton::FormatLeft(INT64_MIN + 1));
}

struct TaskScreensTest : TaskFixture {
  // Nests one child per name, puts the Text on the innermost and returns the root: {"BG", "Text"}
  // gives name/BG/Text. These paths have to match where the popup looks for its labels.
  GameObject* Template(const char* name, std::initializer_list<const char*> textPath) {
    GameObject* t = engine.scene()->CreateTemplate(name);
    GameObject* at = t;
    for (const char* part : textPath) at = at->CreateChild(part);
    at->AddComponent<Text>();
    return t;
  }
  // Wires the popup by hand with empty reward and row parents, so the children a test counts come
  // from SetData. The task is left unset; a test must assign it before calling SetData.
  TaskPopup& Popup() {
    GameObject* obj = engine.scene()->CreateObject("Task");
    auto& p = obj->AddComponent<TaskPopup>();
    p.title = &obj->CreateChild("Title")->AddComponent<Text>();
    p.rewardParent = obj->CreateChild("Rewards");
    p.taskParent = obj->CreateChild("Rows");
    p.progressRow = Template("Row", {"Text"});
    p.progressRow->AddComponent<Slider>();
    p.getRewardButton = engine.scene()->CreateTemplate("Collect");
    p.getRewardButton->AddComponent<Button>();
    p.diamondIcon = Template("Diamond", {"BG", "Text"});
    p.fengHuoLunIcon = Template("FHL", {"BG", "Text"});
    p.hunTianLingIcon = Template("HTL", {"BG", "Text"});
    p.huoJianQiangIcon = Template("HJQ", {"BG", "Text"});
    return p;
  }
  // Gives a reference to the manager's own record, not a copy, so a status changed by Achieve or
  // by collecting is seen through it. An unknown id marks the test failed but lets it run on with
  // the first task.
  Task& TaskWithId(int id) {
    for (Task& t : tasks->currentTasks)
      if (t.Id == id) return t;
    ADD_FAILURE() << "no task " << id;
    return tasks->currentTasks.front();
  }
};

TEST_F(TaskScreensTest, ButtonCountsDownOnlyWhileItsTaskIsReady) {
  Start();
  GameObject* obj = engine.scene()->CreateObject("TaskButton");
  obj->AddComponent<Button>();
  Text& label = obj->CreateChild("Text")->AddComponent<Text>();
  label.text = "template";
  auto& b = obj->AddComponent<TaskButton>();
  // uiButton is filled by the time AddComponent returns, which is why the Button is put on the
  // object first.
  EXPECT_NE(b.uiButton, nullptr);
  engine.RunFrame();
  EXPECT_EQ(label.text, "template") << "no task yet";
  b.task = &TaskWithId(3);  // 12 hours
  // Twelve hours less 1:00:30 is 10:59:30. The least bit of further time takes it below that, and
  // the fraction is cut off, hence 29 seconds.
  Later(kHour + 30 * 10'000'000LL);
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  EXPECT_EQ(label.text, "10:59:29");
  // Ten more seconds pass before the task is done, so a countdown still running would read about
  // 10:59:19 below.
  Later(10 * 10'000'000LL);
  tasks->Achieve(TaskType::RushRound, 1);
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  EXPECT_EQ(label.text, "10:59:29") << "a Done task keeps the last text";
}

TEST_F(TaskScreensTest, PopupShowsTitleRewardsInTheirOrderAndOneRowPerSubTask) {
  Start();
  Later(kHour);
  // The best score of 1500 gives the row's slider 0.5, half of the sub-task's target.
  tasks->Achieve(TaskType::CScoreReached, 1500);
  TaskPopup& p = Popup();
  p.task = &TaskWithId(2);  // reward 0 diamonds, 1 FengHuoLun, 2 HuoJianQiang, 3 HunTianLing
  p.SetData();
  p.SetData();  // shown again: filled anew
  engine.RunFrame();  // the first filling goes at the end of the frame
  EXPECT_EQ(p.title->text, "unset") << "the test table's labels are not in the language table";
  // Three icons for four kinds of reward: the zero diamonds get none. The popup's order is FHL,
  // HTL, HJQ, while Reward stores HJQ before HTL, so the second icon must read 3 and not 2.
  ASSERT_EQ(p.rewardParent->childCount(), 3);
  EXPECT_EQ(p.rewardParent->GetChild(0)->name(), "FHL(Clone)");
  EXPECT_EQ(p.rewardParent->GetChild(1)->name(), "HTL(Clone)");
  EXPECT_EQ(p.rewardParent->GetChild(2)->name(), "HJQ(Clone)");
  EXPECT_EQ(p.rewardParent->GetChild(1)->FindChild("BG")->FindChild("Text")->GetComponent<Text>()->text, "3");
  ASSERT_EQ(p.taskParent->childCount(), 2) << "one row, then the collect button";
  EXPECT_FLOAT_EQ(p.taskParent->GetChild(0)->GetComponent<Slider>()->value(), 0.5f);
  // Two events for two SetData calls; only the first one's name is looked at.
  ASSERT_EQ(attribution.events().size(), 2u);
  EXPECT_EQ(attribution.events()[0].name, "Enter_Task");
}

TEST_F(TaskScreensTest, TwoPressesOfCollectPayOnce) {
  Start();
  // Moves the clock past the task's start, since a report at the very moment of the start does not
  // count.
  Later(kHour);
  TaskPopup& p = Popup();
  p.task = &TaskWithId(1);  // 10 diamonds for two Classic rounds
  p.SetData();
  // The collect button comes after the rows, so it is the last child however many sub-tasks there
  // are.
  Button* collect = p.taskParent->GetChild(p.taskParent->childCount() - 1)->GetComponent<Button>();
  const int before = registry->inventory->diamond;
  collect->onClick();  // Ready: nothing
  EXPECT_EQ(registry->inventory->diamond, before);
  tasks->Achieve(TaskType::ClassicRound, 1);
  tasks->Achieve(TaskType::ClassicRound, 1);
  collect->onClick();
  // The first press has already moved the task to Collected, so this one finds nothing to pay.
  collect->onClick();
  EXPECT_EQ(registry->inventory->diamond, before + 10);
  // The reward must also have reached the stored prefs. The default of -1 cannot be mistaken for a
  // stored amount.
  EXPECT_EQ(prefs.GetInt("diamond", -1), before + 10);
  EXPECT_EQ(TaskWithId(1).Status, TaskStatus::Collected);
}

}  // namespace
}  // namespace qf::test
