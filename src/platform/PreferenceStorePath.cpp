#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/PreferenceStore.h"

namespace qf {

namespace {

// The folder a variable names, only when it is absolute: a relative one would put the player's
// data wherever the game happened to be started from, and the next run would not find it.
std::filesystem::path AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path p(value);
  return p.is_absolute() ? p : std::filesystem::path{};
}

// The account's home from the password database, for a HOME that is missing or unusable.
std::filesystem::path AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr)
    return {};
  std::filesystem::path p(found->pw_dir);
  return p.is_absolute() ? p : std::filesystem::path{};
}

}  // namespace

std::string DefaultPreferencePath() {
  namespace fs = std::filesystem;
  fs::path base = AbsoluteFromEnv("XDG_DATA_HOME");
  if (base.empty()) {
    fs::path home = AbsoluteFromEnv("HOME");
    if (home.empty()) home = AccountHome();
    // An account with no home at all: the working folder is the only place left.
    if (home.empty()) home = ".";
    base = home / ".local" / "share";
  }
  const fs::path folder = base / "Quillfall";
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder.string();
}

}  // namespace qf
