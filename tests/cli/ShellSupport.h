#pragma once
// Driving the app the way a player meets it: through the loader into the menu, then rounds
// started from Play; popups are looked up by name and answered through their buttons.
#include <string>

#include "cli/CliSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"

namespace qf::clitest {

class ShellSession : public Session {
 public:
  // Starts at the loader with these prefs (nothing added) and runs until the menu is up, has
  // opened its mode page and given its lock hints.
  Json StartMenu(Json prefs = Json::object(), Json extra = Json::object()) {
    Json cmd{{"cmd", "start"}, {"entry", "loader"}, {"prefs", prefs}};
    for (auto it = extra.begin(); it != extra.end(); ++it) cmd[it.key()] = it.value();
    Send(cmd);
    Advance(2.0);
    return State();
  }
  void Advance(double seconds) { Send(Json{{"cmd", "advance"}, {"seconds", seconds}}); }
  Json Tap(const std::string& target) { return Send(Json{{"cmd", "tap"}, {"target", target}}); }
  Popup* Find(const std::string& name) {
    const Scene* scene = driver().app()->engine().scene();
    return scene ? FindPopup(*scene, name) : nullptr;
  }
  bool Shown(const std::string& name) {
    const Json popups = State()["popups"];
    return Contains(popups, name);
  }
  // The popup's button slot `slot` (from 0), pressed as its handler runs.
  void Press(const std::string& popup, std::size_t slot) {
    Popup* p = Find(popup);
    ASSERT_NE(p, nullptr) << popup;
    ASSERT_TRUE(p->visible()) << popup;
    ASSERT_LT(slot, p->buttonSlots.size());
    p->buttonSlots[slot]->onClick();
    Advance(0.3);
  }
  // Play from the menu, and the first frames of the round.
  void Play() {
    Tap("Play");
    Advance(0.5);
  }
};

}  // namespace qf::clitest
