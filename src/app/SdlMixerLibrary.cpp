/*
 * Loads SDL_mixer at run time and fills a table of function pointers from it. Load returns the
 * table only when every function was bound; otherwise it returns null and the caller reads the
 * reason from `error`.
 */
#include "app/SdlMixerLibrary.h"

#include "app/LoadedLibrary.h"

namespace qf {

std::unique_ptr<SdlMixerLibrary> SdlMixerLibrary::Load(std::string& error) {
  // The names the library goes by where the game is built.
  void* lib =
      LoadFirstOf({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"},
                  "SDL_mixer", error);
  if (!lib) return nullptr;
  auto m = std::make_unique<SdlMixerLibrary>();
  std::string missing;
  // The && chain stops at the first Bind that fails, so no later call can touch `missing` before
  // it goes into the error text.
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
  // The handle is not kept in the object, so destroying the object does not unload the library.
  return m;
}

}  // namespace qf
