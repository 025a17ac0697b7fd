#pragma once
// Sound effects by name, all from one configured sound database. Whether they are heard is the
// effects mixer's business (Settings mutes it), so playing never looks at the switches.
#include <string>

#include "platform/Platform.h"

namespace qf {

class MySoundManager {
 public:
  MySoundManager(SoundSink& sound, std::string databaseName);

  std::string mySoundDatabaseName;

  // A name the database does not hold plays nothing.
  void PlaySound(const std::string& mySoundName);

 private:
  SoundSink& sound_;
};

}  // namespace qf
