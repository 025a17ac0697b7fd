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

// An attached driver's app belongs to its front end and is not deleted with the driver.
struct DriverAppRelease {
  bool owned = true;
  void operator()(GameApp* app) const;
};

class Driver {
 public:
  // The sounds are played into `audio` when given (the desktop's device), else into silence;
  // `audio` must outlive the driver.
  explicit Driver(AudioOutput* audio = nullptr);
  // A driver over a game that a front end runs on its own clock and store (the web page's test
  // hook): the commands that look at or touch the running game work on it; those that start,
  // restart, clock or advance a game of the driver's own are refused. All three outlive the driver.
  Driver(GameApp& running, const PreferenceStore& prefs, const NamedSounds& sounds);
  ~Driver();

  // Never throws: bad input gives {"ok":false,"error":"..."}.
  std::string Handle(const std::string& line);

  GameApp* app() { return app_.get(); }
  // The named-sound facility of the running session; nullptr before the first start.
  const NamedSounds* sounds() const;
  // How often the authored content (configuration, sound table) was read: once per driver.
  int contentReads() const { return contentReads_; }

 private:
  struct Session;
  struct Content;
  Json Dispatch(const Json& cmd);
  Json Start(const Json& cmd);
  Json Advance(const Json& cmd);
  Json Settle(const Json& cmd);
  Json State();
  Json Prefs();
  Json Store(const Json& cmd);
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

  // The game's configuration and sound table, read from the content folder once per driver.
  const Content& ReadContent();
  void Boot();  // builds the app on the session's store and clock and enters the game
  void Frames(int n);
  bool BoardIdle();
  GameApp& RequireApp();

  AudioOutput* audio_;
  Log log_;
  bool adsFill_ = true;
  double adsDelay_ = 1;
  bool adsVideosFail_ = false;
  bool adsDismiss_ = true;
  bool adsSet_ = false;
  // Before the session: its sounds play from the table held here.
  std::unique_ptr<Content> content_;
  int contentReads_ = 0;
  std::unique_ptr<Session> session_;
  std::unique_ptr<GameApp, DriverAppRelease> app_;
  const PreferenceStore* attachedPrefs_ = nullptr;
  const NamedSounds* attachedSounds_ = nullptr;
};

}  // namespace qf
