#pragma once
// The headless driver: one JSON command in, one JSON reply out, running the real game scenes
// on simulated time (frames of 1/60 s). The command set is documented in docs/cli.md.
#include <memory>
#include <optional>
#include <string>

#include "data/GameConfig.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace qf {

class GameApp;
class ManualClock;

class Driver {
 public:
  Driver();
  ~Driver();

  // Never throws: bad input gives {"ok":false,"error":"..."}.
  std::string Handle(const std::string& line);

  GameApp* app() { return app_.get(); }

 private:
  struct Session;
  Json Dispatch(const Json& cmd);
  Json Start(const Json& cmd);
  Json Advance(const Json& cmd);
  Json Settle(const Json& cmd);
  Json State();
  Json Prefs();
  Json RestartApp();
  Json LogLines();
  Json Events();
  Json Drag(const Json& cmd);
  Json Pointer(const Json& cmd);
  Json Tap(const Json& cmd);
  void QueuePointer(int phase, float worldX, float worldY);

  void Boot();  // builds the app on the session's store and clock and enters the game
  void Frames(int n);
  bool BoardIdle();
  GameApp& RequireApp();

  Log log_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace qf
