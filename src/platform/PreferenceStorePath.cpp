#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/PathOps.h"
#include "platform/PreferenceStore.h"

namespace qf {

namespace {

// The folder a variable names, only when it is absolute: a relative one would put the player's
// data wherever the game happened to be started from, and the next run would not find it.
std::string AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value != '/') return {};
  return value;
}

// The account's home from the password database, for a HOME that is missing or unusable.
std::string AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr)
    return {};
  return found->pw_dir[0] == '/' ? std::string(found->pw_dir) : std::string();
}

}  // namespace

std::string DefaultPreferencePath() {
  std::string base = AbsoluteFromEnv("XDG_DATA_HOME");
  if (base.empty()) {
    std::string home = AbsoluteFromEnv("HOME");
    if (home.empty()) home = AccountHome();
    // An account with no home at all: the working folder is the only place left.
    if (home.empty()) home = ".";
    base = JoinPath(JoinPath(home, ".local"), "share");
  }
  const std::string folder = JoinPath(base, "Quillfall");
  // A folder that cannot be made shows when the store is opened in it, which says why.
  (void)MakeFolders(folder);
  return folder;
}

}  // namespace qf
