#pragma once
// The desktop's sound: the clips of the table rendered on a worker thread, played through
// SDL_mixer (loaded only then, see SdlMixerLibrary), which mixes on SDL's own audio thread. The device is opened once, after the first
// frame is on screen, and only then does the rendering start, so nothing competes with the
// first frame; without a device (or with SDL's dummy driver) nothing is rendered, the game runs
// silent and says so in one log line. Nothing here ever waits for audio on the game thread: a
// clip still being rendered is started a moment later by Update(), or, for a short effect, dropped.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/SdlMixerLibrary.h"
#include "engine/Log.h"
#include "platform/ClipBank.h"
#include "platform/NamedSounds.h"

namespace qf {

class SdlAudioOutput final : public AudioOutput {
 public:
  // `table` and `log` must outlive this. SDL must be started already. A front end without
  // threads (the web page) renders in slices: a few milliseconds of each Update().
  SdlAudioOutput(const SoundTable& table, Log& log, ClipBank::Render render = ClipBank::Render::OnWorker);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the device and starts rendering; a second call does nothing. Returns whether sound
  // is heard.
  bool Open();
  // Once a frame: starts what was asked for before its clip was ready.
  void Update();

  void Start(AudioBus bus, const std::string& database, const std::string& sound) override;
  void StopMusic() override;
  void SetGain(AudioBus bus, float gain) override;

  bool opened() const { return opened_; }
  // Blocks until every clip is rendered: for scripted runs, which must not lose their first sounds.
  void WaitForClips() {
    if (bank_) bank_->Wait();
  }

 private:
  Mix_Chunk* Chunk(const std::string& database, const std::string& sound);
  bool PlayNow(AudioBus bus, const std::string& database, const std::string& sound);
  void ApplyGains();

  struct Pending {
    std::string database, sound;
    std::uint64_t askedAt = 0;  // SDL ticks
  };

  const SoundTable& table_;
  Log& log_;
  std::unique_ptr<SdlMixerLibrary> mix_;  // set once the device is open
  std::unique_ptr<ClipBank> bank_;
  ClipBank::Render render_;
  bool tried_ = false, opened_ = false;
  float effectsGain_ = 1.0f, musicGain_ = 1.0f;
  std::map<std::pair<std::string, std::string>, Mix_Chunk*> chunks_;
  std::optional<Pending> pendingMusic_;
  std::vector<Pending> pendingEffects_;
};

}  // namespace qf
