/*
 * Asks the sound sink whether it holds each expected name and logs the ones it lacks.
 */
#include "data/SoundCheck.h"

#include <fmt/format.h>

#include "data/SceneContract.h"

namespace qf {

namespace {
bool Check(const SoundSink& sound, const std::string& database, const char* name, Log& log) {
  if (sound.Holds(database, name)) return true;
  log.Error(fmt::format("the sound table has no sound '{}' in the database '{}'", name, database));
  return false;
}
}  // namespace

// Checking goes on after a miss, so one run reports them all: two absent effects and absent music
// give three error lines and return 3.
int CheckSoundNames(const SoundSink& sound, const std::string& effectsDatabase, const std::string& bgmDatabase,
                    Log& log) {
  int missing = 0;
  for (const char* name : sound::kAllEffects) missing += Check(sound, effectsDatabase, name, log) ? 0 : 1;
  missing += Check(sound, bgmDatabase, sound::kBgm, log) ? 0 : 1;
  return missing;
}

}  // namespace qf
