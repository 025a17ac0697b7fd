#pragma once
// The headless driver: one JSON command in, one JSON reply out, running the real game scenes
// on simulated time (frames of 1/60 s). The command set is documented in docs/cli.md.
#include <memory>
#include <optional>
#include <string>

#include "data/GameConfig.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace qf {

class AudioOutput;
class GameApp;
class GameObject;
class ManualClock;
class NamedSounds;

class Driver {
 public:
  // The sounds are played into `audio` when given (the desktop's device), else into silence;
  // `audio` must outlive the driver.
  explicit Driver(AudioOutput* audio = nullptr);
  ~Driver();

  // Never throws: bad input gives {"ok":false,"error":"..."}.
  std::string Handle(const std::string& line);

  GameApp* app() { return app_.get(); }
  // The named-sound facility of the running session; nullptr before the first start.
  const NamedSounds* sounds() const;

 private:
  struct Session;
  Json Dispatch(const Json& cmd);
  Json Start(const Json& cmd);
  Json Advance(const Json& cmd);
  Json Settle(const Json& cmd);
  Json State();
  Json Prefs();
  Json RestartApp();
  Json QuitApp();
  Json LogLines();
  Json Events();
  Json Drag(const Json& cmd);
  Json Pointer(const Json& cmd);
  Json Tap(const Json& cmd);
  Json Button(const Json& cmd);
  Json PopupInfo(const Json& cmd);
  Json SetClock(const Json& cmd);
  Json Setting(const Json& cmd);
  Json Leaderboard(const Json& cmd);
  // Where something is drawn, in pixels of the picture.
  Json Where(const Json& cmd);
  // The offline advert network: how it fills and what it shows.
  Json Ads(const Json& cmd);
  Json AdvertState();
  void QueuePointer(int phase, float worldX, float worldY);
  // Press in one frame, release at the same screen point in the next.
  void PressAndRelease(Vec2 screen);
  // The screen's share of "state": navigation node, popups up, the inventory in memory.
  void AddScreenState(Json& reply);

  void Boot();  // builds the app on the session's store and clock and enters the game
  void Frames(int n);
  bool BoardIdle();
  GameApp& RequireApp();

  AudioOutput* audio_;
  Log log_;
  bool adsFill_ = true;
  double adsDelay_ = 1;
  bool adsSet_ = false;
  std::unique_ptr<Session> session_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace qf
