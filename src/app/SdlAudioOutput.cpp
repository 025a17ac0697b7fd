#include "app/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace qf {

namespace {
// Channel 0 is kept for the music; the others take the effects, several at once.
constexpr int kChannels = 16;
constexpr int kMusicChannel = 0;
// An effect asked for while its clip was still being rendered is still worth playing this
// late; after that it would sound out of step with what caused it.
constexpr std::uint64_t kLatestEffectMs = 250;
constexpr int kDeviceBufferFrames = 1024;
// What a frame gives to rendering clips in slices: a quarter of a 60 Hz frame.
constexpr std::uint64_t kSliceBudgetUs = 4000;

int MixVolume(float gain) { return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }
}  // namespace

SdlAudioOutput::SdlAudioOutput(const SoundTable& table, Log& log, ClipBank::Render render)
    : table_(table), log_(log), render_(render) {}

SdlAudioOutput::~SdlAudioOutput() {
  if (opened_) {
    mix_->HaltChannel(-1);
    mix_->CloseAudio();
  }
  for (auto& [key, chunk] : chunks_) mix_->FreeChunk(chunk);
  bank_.reset();
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
  if (tried_) return opened_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Info(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::string(driver) == "dummy") {
    log_.Info("sound: SDL's dummy audio driver is selected; the game runs silent");
    return false;
  }
  std::string why;
  std::unique_ptr<SdlMixerLibrary> mix = SdlMixerLibrary::Load(why);
  if (!mix) {
    log_.Info("sound: " + why + "; the game runs silent");
    return false;
  }
  // Exactly the clips' format, so SDL converts nothing and mixes what was rendered.
  if (mix->OpenAudioDevice(kSoundRate, AUDIO_S16SYS, 2, kDeviceBufferFrames, nullptr, 0) != 0) {
    log_.Info(std::string("sound: no audio device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  mix_ = std::move(mix);
  opened_ = true;
  bank_ = std::make_unique<ClipBank>(table_, kSoundRate, render_, ClipBank::Form::Stereo16);
  mix_->AllocateChannels(kChannels);
  mix_->ReserveChannels(1);
  ApplyGains();
  // What the first frame asked for (the round's start jingle) waited for the device, not for
  // its clip; its time to be late starts now.
  const std::uint64_t now = SDL_GetTicks64();
  for (Pending& p : pendingEffects_) p.askedAt = now;
  return true;
}

Mix_Chunk* SdlAudioOutput::Chunk(const std::string& database, const std::string& sound) {
  const auto key = std::make_pair(database, sound);
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  const std::vector<std::int16_t>* pcm = bank_ ? bank_->FindStereo16(database, sound) : nullptr;
  if (!pcm || pcm->empty()) return nullptr;
  // The chunk only points into the bank's samples, which live as long as this output.
  Mix_Chunk* chunk = mix_->QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm->data())),
                                       static_cast<Uint32>(pcm->size() * sizeof(std::int16_t)));
  if (chunk) chunks_.emplace(key, chunk);
  return chunk;
}

bool SdlAudioOutput::PlayNow(AudioBus bus, const std::string& database, const std::string& sound) {
  Mix_Chunk* chunk = Chunk(database, sound);
  if (!chunk) return false;
  if (bus == AudioBus::Music) {
    mix_->PlayChannelTimed(kMusicChannel, chunk, -1, -1);
    return true;
  }
  // Every effect channel already carries the effects' gain, so a new sound starts at it.
  if (mix_->PlayChannelTimed(-1, chunk, 0, -1) < 0) {
    // All channels busy: the oldest effect gives way, the music's channel never does.
    const int oldest = mix_->GroupOldest(-1);
    if (oldest > kMusicChannel) {
      mix_->HaltChannel(oldest);
      mix_->PlayChannelTimed(oldest, chunk, 0, -1);
    }
  }
  return true;
}

void SdlAudioOutput::Start(AudioBus bus, const std::string& database, const std::string& sound) {
  if (tried_ && !opened_) return;
  if (bus == AudioBus::Music) pendingMusic_.reset();
  if (opened_ && PlayNow(bus, database, sound)) return;
  Pending p{database, sound, SDL_GetTicks64()};
  if (bus == AudioBus::Music)
    pendingMusic_ = std::move(p);
  else
    pendingEffects_.push_back(std::move(p));
}

void SdlAudioOutput::Update() {
  if (!opened_) {
    if (tried_) {
      pendingMusic_.reset();
      pendingEffects_.clear();
    }
    return;
  }
  if (render_ == ClipBank::Render::InSlices && !bank_->AllReady()) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const std::uint64_t budget = SDL_GetPerformanceFrequency() * kSliceBudgetUs / 1'000'000;
    bank_->RenderSome([&] { return SDL_GetPerformanceCounter() - start < budget; });
  }
  if (pendingMusic_ && PlayNow(AudioBus::Music, pendingMusic_->database, pendingMusic_->sound)) pendingMusic_.reset();
  const std::uint64_t now = SDL_GetTicks64();
  std::erase_if(pendingEffects_, [&](const Pending& p) {
    if (now - p.askedAt > kLatestEffectMs) return true;
    return PlayNow(AudioBus::Effects, p.database, p.sound);
  });
}

void SdlAudioOutput::StopMusic() {
  pendingMusic_.reset();
  if (opened_) mix_->HaltChannel(kMusicChannel);
}

void SdlAudioOutput::SetGain(AudioBus bus, float gain) {
  (bus == AudioBus::Music ? musicGain_ : effectsGain_) = gain;
  ApplyGains();
}

void SdlAudioOutput::ApplyGains() {
  if (!opened_) return;
  // A channel's volume scales what it is playing from the next mixed buffer on: a sound that
  // was muted when it started is heard for whatever is left of it.
  mix_->Volume(kMusicChannel, MixVolume(musicGain_));
  for (int ch = kMusicChannel + 1; ch < kChannels; ++ch) mix_->Volume(ch, MixVolume(effectsGain_));
}

}  // namespace qf
