#pragma once
// Reads the sound table (content/sounds.json): an object of databases, each an object of sound
// name -> parameters. A sound with "music" is a loop; any other is an effect. A bad sound is
// logged with the reason and left out, a bad database likewise; a file that is not JSON at all
// gives an empty table and one error line. Nothing here throws or stops the game.
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "platform/SoundPatch.h"

namespace qf {

// `source` names the text in the log lines (the file name).
SoundTable ParseSoundTable(std::string_view text, const std::string& source, Log& log);
SoundTable LoadSoundTable(const std::string& path, Log& log);

}  // namespace qf
