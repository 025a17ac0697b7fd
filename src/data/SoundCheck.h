#pragma once
// The start-up check of the sound table against the names the game plays: one error line per
// missing name, so a typo in the table is found the moment the game starts, not the first time
// the sound should have been heard.
#include <string>

#include "engine/Log.h"
#include "platform/Platform.h"

namespace qf {

// Every effect in `effectsDatabase` and the music in `bgmDatabase`; returns how many are missing.
int CheckSoundNames(const SoundSink& sound, const std::string& effectsDatabase, const std::string& bgmDatabase,
                    Log& log);

}  // namespace qf
