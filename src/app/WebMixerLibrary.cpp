// The page's SDL_mixer is linked into the game: a page has no dynamic loader to open it with,
// and its start pays nothing for a library that is part of the one wasm file anyway.
#include "app/SdlMixerLibrary.h"

namespace qf {

std::unique_ptr<SdlMixerLibrary> SdlMixerLibrary::Load(std::string&) {
  auto m = std::make_unique<SdlMixerLibrary>();
  m->OpenAudioDevice = &Mix_OpenAudioDevice;
  m->CloseAudio = &Mix_CloseAudio;
  m->AllocateChannels = &Mix_AllocateChannels;
  m->ReserveChannels = &Mix_ReserveChannels;
  m->QuickLoad_RAW = &Mix_QuickLoad_RAW;
  m->FreeChunk = &Mix_FreeChunk;
  m->PlayChannelTimed = &Mix_PlayChannelTimed;
  m->HaltChannel = &Mix_HaltChannel;
  m->GroupOldest = &Mix_GroupOldest;
  m->Volume = &Mix_Volume;
  return m;
}

}  // namespace qf
