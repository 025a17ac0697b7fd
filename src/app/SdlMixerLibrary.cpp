#include "app/SdlMixerLibrary.h"

#include <SDL.h>

namespace qf {

namespace {
// The names the library goes by where the game is built.
constexpr const char* kNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib",
                                  "SDL2_mixer.dll"};

template <class F>
bool Bind(void* lib, const char* name, F& fn, std::string& missing) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  if (!fn) missing = name;
  return fn != nullptr;
}
}  // namespace

std::unique_ptr<SdlMixerLibrary> SdlMixerLibrary::Load(std::string& error) {
  void* lib = nullptr;
  for (const char* name : kNames)
    if ((lib = SDL_LoadObject(name)) != nullptr) break;
  if (!lib) {
    error = std::string("SDL_mixer could not be loaded (") + SDL_GetError() + ")";
    return nullptr;
  }
  auto m = std::make_unique<SdlMixerLibrary>();
  std::string missing;
  const bool all = Bind(lib, "Mix_OpenAudioDevice", m->OpenAudioDevice, missing) &&
                   Bind(lib, "Mix_CloseAudio", m->CloseAudio, missing) &&
                   Bind(lib, "Mix_AllocateChannels", m->AllocateChannels, missing) &&
                   Bind(lib, "Mix_ReserveChannels", m->ReserveChannels, missing) &&
                   Bind(lib, "Mix_QuickLoad_RAW", m->QuickLoad_RAW, missing) &&
                   Bind(lib, "Mix_FreeChunk", m->FreeChunk, missing) &&
                   Bind(lib, "Mix_PlayChannelTimed", m->PlayChannelTimed, missing) &&
                   Bind(lib, "Mix_HaltChannel", m->HaltChannel, missing) &&
                   Bind(lib, "Mix_GroupOldest", m->GroupOldest, missing) &&
                   Bind(lib, "Mix_Volume", m->Volume, missing);
  if (!all) {
    error = "SDL_mixer lacks " + missing;
    SDL_UnloadObject(lib);  // nothing of it ran yet
    return nullptr;
  }
  return m;
}

}  // namespace qf
