#pragma once
// The game screen at the end of a round: a saved Classic round one move from the top, the
// house advert network under the test's control, a task service that records its reports, and
// readers for the popups and the analytics events.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PopupManager.h"
#include "services/MopubHelper.h"
#include "services/OfflineAdvertNetwork.h"
#include "ui/GameScreenFixture.h"
#include "ui/StorePage.h"

namespace qf::test {

// Nine rows: eight of a 4-block and a 3-block, and on top a 4-block and a 2-block. Sliding the
// top 2-block from column 4 to 5 lands it on the 3-block below, nothing falls or clears, and
// the owed row then tops the stack.
inline std::string NineRowRound(int score) {
  std::string rows;
  for (int y = 8; y >= 0; --y) {
    std::string blocks;
    for (const auto& [x, len] : {std::pair{0, 4}, std::pair{4, y == 8 ? 2 : 3}}) {
      if (x) blocks += ",";
      blocks += R"({"parenty":)" + std::to_string(y) + R"(,"blockx":)" + std::to_string(x) + R"(,"blocky":)" +
                std::to_string(y) + R"(,"lenth":)" + std::to_string(len) + R"(,"color":"Blue","blockname":"b","gitfactive":false})";
    }
    rows += (y == 8 ? "" : ",") + ("\"" + std::to_string(y) + "\":[" + blocks + "]");
  }
  return R"({"totalscore":)" + std::to_string(score) + R"(,"baselevelscore":30,"comboCount":0,"level":1,"mapdict":{)" +
         rows + "}}";
}

// A task service that only records what it is told.
class RecordingTasks : public ComponentT<RecordingTasks>, public TaskReporter {
 public:
  void Achieve(TaskType taskType, int value) override { reports.emplace_back(taskType, value); }
  std::vector<std::pair<TaskType, int>> reports;
};

struct RoundEndFixture : GameScreenFixture {
  RecordingTasks* tasks = nullptr;

  // Enters a Classic round one move from the top with `diamonds`; `fill` says whether the
  // house network fills its requests.
  void EnterNearTheTop(int diamonds, bool fill, int score = 120) {
    prefs.SetInt("bestScore", 500);
    prefs.SetInt("diamond", diamonds);
    prefs.SetString("classicProgress", NineRowRound(score));
    EnterWithTasks(Mode::Classic, fill);
    Frames(1);
  }
  void EnterWithTasks(Mode mode, bool fill) {
    Enter(mode);
    app->SetOfflineAdverts(fill, 1);
    tasks = &scene().CreateObject("RecordingTasks")->AddComponent<RecordingTasks>();
    // The screen reports to this one instead of the scene's own task service.
    ui()._taskManager = tasks;
    if (mode != Mode::Classic) app->StartRound();
  }
  void ReachTheTop() {
    Drag(4, 8, 2, 5);
    for (int i = 0; i < 600 && !player().isGameOver; ++i) Frames(1);
    ASSERT_TRUE(player().isGameOver);
  }

  MopubHelper& ads() { return *app->adverts().mopub; }
  OfflineAdvertNetwork& network() { return *app->adverts().offline; }
  Inventory& inventory() { return *app->registry().inventory; }
  StorePage& store() { return *engine().FindObjectOfType<StorePage>(true); }

  bool Shown(const std::string& name) {
    Popup* p = popup(name);
    return p && p->visible() && p->state() != PopupState::Hiding;
  }
  std::vector<std::string> Labels(const std::string& name) {
    std::vector<std::string> out;
    if (Popup* p = popup(name))
      for (const Text* t : p->labelSlots) out.push_back(t ? t->text : "<no slot>");
    return out;
  }
  // Presses button slot `slot` (0 = first) of a popup that is up.
  void Press(const std::string& name, std::size_t slot) {
    Popup* p = popup(name);
    ASSERT_TRUE(p && p->visible()) << name << " is not up";
    ASSERT_LT(slot, p->buttonSlots.size());
    p->buttonSlots[slot]->onClick();
    Frames(1);
  }
  std::vector<std::string> Analytics() {
    std::vector<std::string> names;
    for (const auto& e : attribution.events()) names.push_back(e.name);
    return names;
  }
  int Logged(const std::string& name) {
    int n = 0;
    for (const auto& e : attribution.events()) n += e.name == name;
    return n;
  }
  // Watches the video that is up to its end (or for `seconds`) and closes it.
  void WatchVideo(double seconds = -1) {
    ASSERT_EQ(network().showing(), AdvertShowing::Video);
    Seconds(seconds < 0 ? network().videoSeconds + 0.1 : seconds);
    network().CloseAdvert();
    Frames(1);
  }
};

}  // namespace qf::test
