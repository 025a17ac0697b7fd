#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/PreferenceStore.h"

namespace qf {

std::string DefaultPreferencePath() {
  namespace fs = std::filesystem;
  fs::path base;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && *dataHome != '\0' && fs::path(dataHome).is_absolute()) {
    base = dataHome;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share";
  }
  const fs::path folder = base / "Quillfall";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder.string();
}

}  // namespace qf
