#pragma once
// SDL_mixer, loaded the first time the sound device is opened (after the first frame) instead of
// with the program. The library brings a dozen others (fluidsynth, jack, glib, the codecs) that
// the first frame never needs; mapping and relocating them was most of what the game's start
// cost over the bare SDL program. Once loaded it stays loaded for the process: some of those
// libraries register exit handlers, which must still find their code.
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace qf {

struct SdlMixerLibrary {
  // The library and every function the sound output calls, or null with the reason in `error`.
  static std::unique_ptr<SdlMixerLibrary> Load(std::string& error);

  decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_GroupOldest) GroupOldest = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
};

}  // namespace qf
