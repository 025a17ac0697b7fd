#pragma once
// What the game needs from the device beyond drawing and input: its language and screen, the
// named-sound facility with its two mixers, haptics, the install-attribution SDK and the opening
// of outgoing links. Each is a
// small interface so the desktop, the browser and the headless driver can supply their own; the
// recording versions below are what tests and the headless driver use.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameService.h"

namespace qf {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  // The platform's numbering of system languages (10 English, 6 Chinese, 40 / 41 Simplified /
  // Traditional Chinese, 42 unrecognised).
  virtual int SystemLanguage() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
};

// The mixers the sound switches act on; every effect is routed to the first, the music to the second.
inline constexpr const char* kEffectsMixer = "Effects";
inline constexpr const char* kBgmMixer = "Bgm";

class SoundSink {
 public:
  virtual ~SoundSink() = default;
  // Plays `sound` of the named database; a name the database lacks plays nothing.
  virtual void Play(const std::string& database, const std::string& sound) = 0;
  // Sets the mixer's exposed "volume" parameter, in decibels (0 full, -80 silent).
  virtual void SetMixerVolume(const std::string& mixer, float decibels) = 0;
  // Stops the sound if it is the music that is playing; an effect simply plays to its end.
  virtual void Stop(const std::string& database, const std::string& sound) = 0;
  // Whether the named database holds the sound: the start-up check asks this of every name.
  virtual bool Holds(const std::string& database, const std::string& sound) const = 0;
};

// Numbered as the platform's haptics facility numbers its feedback kinds.
enum class HapticKind {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6
};
// "Selection", "Success", ...; "Unknown" for a value outside the enumeration.
const char* HapticKindName(HapticKind kind);

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Trigger(HapticKind kind) = 0;
  virtual void Vibrate() = 0;         // the haptics facility's plain vibration
  virtual void DefaultVibrate() = 0;  // the device's own default short vibration
  virtual void Prepare() = 0;         // warm up feedback generators where the platform has them
  virtual void Release() = 0;
};

class AttributionSink {
 public:
  virtual ~AttributionSink() = default;
  // Sets the developer key, initialises the SDK and reports the launch. The key is an account
  // credential: implementations never write it to a log.
  virtual void Start(const std::string& devKey) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) = 0;
};

// Hands an address (a web page, "mailto:", the app market) to the device, which opens it in the
// program that handles it. Whether one does is the device's business: the game goes on either way.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

// The analytics SDK, which the game only starts: a dependency check that completes later with
// a status (0: available), then the start of its default application.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void CheckDependencies(std::function<void(int status)> done) = 0;
  virtual void StartDefaultApp() = 0;
};

struct Platform {
  DeviceInfo& device;
  SoundSink& sound;
  Haptics& haptics;
  AttributionSink& attribution;
  UrlOpener& urls;
  GameService& games;
  AnalyticsSdk& analytics;
};

// ---- Headless versions -------------------------------------------------------------------

class HeadlessDevice final : public DeviceInfo {
 public:
  HeadlessDevice() = default;
  HeadlessDevice(int systemLanguage, int width, int height)
      : language_(systemLanguage), width_(width), height_(height) {}

  int SystemLanguage() const override { return language_; }
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }

  void SetSystemLanguage(int language) { language_ = language; }
  void SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int language_ = 10;  // English
  int width_ = 1080;
  int height_ = 1920;
};

// Records every call; when given a sink to pass them on to, that sink also plays them and
// answers Holds, else every name counts as held.
class RecordingSoundSink final : public SoundSink {
 public:
  void Play(const std::string& database, const std::string& sound) override;
  void SetMixerVolume(const std::string& mixer, float decibels) override;
  void Stop(const std::string& database, const std::string& sound) override;
  bool Holds(const std::string& database, const std::string& sound) const override;
  // `next` must outlive this recorder; nullptr stops passing on.
  void PassOnTo(SoundSink* next) { next_ = next; }

  // Every (database, sound) played, in order.
  const std::vector<std::pair<std::string, std::string>>& played() const { return played_; }
  // The mixer's current volume; empty when it was never set.
  std::optional<float> MixerVolume(const std::string& mixer) const;
  const std::map<std::string, float>& mixerVolumes() const { return volumes_; }
  void ClearPlayed() { played_.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> played_;
  std::map<std::string, float> volumes_;
  SoundSink* next_ = nullptr;
};

class RecordingHaptics final : public Haptics {
 public:
  // Events are recorded as "Selection" ... "HeavyImpact", "Vibrate", "DefaultVibrate",
  // "Prepare" and "Release".
  void Trigger(HapticKind kind) override;
  void Vibrate() override;
  void DefaultVibrate() override;
  void Prepare() override;
  void Release() override;

  const std::vector<std::string>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<std::string> events_;
};

class RecordingAttribution final : public AttributionSink {
 public:
  struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
    bool operator==(const Event&) const = default;
  };

  void Start(const std::string& devKey) override;
  void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override;

  int startCount() const { return startCount_; }
  // The key is kept out of every listing so a dump of this recorder cannot leak it; tests
  // can only ask whether it was the expected one.
  bool StartedWith(const std::string& devKey) const { return startCount_ > 0 && lastKey_ == devKey; }
  const std::vector<Event>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }

 private:
  int startCount_ = 0;
  std::string lastKey_;
  std::vector<Event> events_;
};

// Answers the dependency check at once with the status it is given.
class RecordingAnalytics final : public AnalyticsSdk {
 public:
  int status = 0;
  int starts = 0;
  void CheckDependencies(std::function<void(int)> done) override {
    if (done) done(status);
  }
  void StartDefaultApp() override { ++starts; }
};

class RecordingUrlOpener final : public UrlOpener {
 public:
  void OpenUrl(const std::string& url) override { opened_.push_back(url); }
  // Every address asked for, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// Headless parts that record what the game asks of them, wired into one Platform: the
// headless driver and the tests run the game on it.
struct RecordingPlatform {
  RecordingPlatform() = default;
  RecordingPlatform(const RecordingPlatform&) = delete;
  RecordingPlatform& operator=(const RecordingPlatform&) = delete;

  HeadlessDevice device;
  RecordingSoundSink sound;
  RecordingHaptics haptics;
  RecordingAttribution attribution;
  RecordingUrlOpener urls;
  MemoryLeaderboardStore leaderboards;
  LocalGameService games{leaderboards};
  RecordingAnalytics analytics;
  Platform platform{device, sound, haptics, attribution, urls, games, analytics};
};

}  // namespace qf
