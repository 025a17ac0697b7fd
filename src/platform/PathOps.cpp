/*
 * These helpers answer questions about paths and build folders directly on POSIX calls, treating
 * '/' as the separator. The type and size queries share one stat wrapper, and MakeFolders uses the
 * folder query to tell an existing folder from something else in the way. Splitting and joining
 * paths is pure text work that never touches the disk.
 */
#include "platform/PathOps.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace qf {

namespace {
// stat follows links, so a link whose target is gone counts as absent.
bool Stat(const std::string& path, struct stat& st) { return !path.empty() && ::stat(path.c_str(), &st) == 0; }
}  // namespace

bool IsFolder(const std::string& path) {
  struct stat st {};
  return Stat(path, st) && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return Stat(path, st) && S_ISREG(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return Stat(path, st);
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
  struct stat st {};
  if (!Stat(path, st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

std::string MakeFolders(const std::string& path) {
  if (path.empty()) return "no folder named";
  // Each prefix that ends a component, the whole path last.
  for (std::size_t at = 1; at <= path.size(); ++at) {
    // "/a//b" makes "/a" at 2, skips the second slash at 3 and makes "/a//b" at 5; a lone leading
    // "/" is never tried.
    if (at < path.size() && path[at] != '/') continue;
    if (path[at - 1] == '/') continue;  // a doubled separator
    const std::string prefix = path.substr(0, at);
    if (::mkdir(prefix.c_str(), 0777) == 0) continue;
    // Saved at once because the stat inside IsFolder can overwrite errno.
    const int why = errno;
    if (why == EEXIST && IsFolder(prefix)) continue;
    if (why == EEXIST) return prefix + " is not a folder";
    return std::strerror(why);
  }
  return {};
}

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // Backs over doubled separators: "/a//b" gives "/a", and reaching 0 means the parent is the
  // root.
  std::size_t stop = slash;
  while (stop > 0 && path[stop - 1] == '/') --stop;
  return stop == 0 ? std::string("/") : path.substr(0, stop);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string LinkTarget(const std::string& path) {
  std::vector<char> buf(256);
  while (true) {
    const ssize_t got = ::readlink(path.c_str(), buf.data(), buf.size());
    if (got < 0) return {};
    // readlink cuts a long target short without an error, so a completely filled buffer may be
    // incomplete and is doubled for another try.
    if (static_cast<std::size_t>(got) < buf.size()) return std::string(buf.data(), static_cast<std::size_t>(got));
    buf.resize(buf.size() * 2);
  }
}

}  // namespace qf
