/*
 * Plays effects by handing each name to the sound sink together with the database name given at
 * construction.
 */
#include "data/MySoundManager.h"

namespace qf {

MySoundManager::MySoundManager(SoundSink& sound, std::string databaseName)
    : mySoundDatabaseName(std::move(databaseName)), sound_(sound) {}

void MySoundManager::PlaySound(const std::string& mySoundName) { sound_.Play(mySoundDatabaseName, mySoundName); }

}  // namespace qf
