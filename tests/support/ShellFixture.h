#pragma once
// Driving the app the way a player meets it: through the loader into the menu, then rounds
// started from Play; popups are looked up by name and answered through their buttons.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "support/DriverFixture.h"

namespace qf::test {

class ShellSession : public DriverSession {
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
  // The board must come to rest.
  void Settle() { EXPECT_TRUE(DriverSession::Settle()) << "the board never came to rest"; }
  bool Shown(const std::string& name) { return Contains(State()["popups"], name); }
  // Presses button slot `slot` (from 0) of a popup that is up, through the pointer, and lets
  // the popup go.
  void Press(const std::string& popup, int slot) {
    PressButton(popup, slot + 1);
    Advance(0.3);
  }
  // Play from the menu, and the first frames of the round.
  void Play() {
    Tap("Play");
    Advance(0.5);
  }
};

}  // namespace qf::test
