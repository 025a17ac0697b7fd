#include "data/ContentPath.h"

#include "platform/PathOps.h"

#ifndef QF_CONTENT_DIR
#error "QF_CONTENT_DIR must name the content folder (set by the build)"
#endif

namespace qf {

namespace {

// An installed game lives in PREFIX/bin and keeps its content in PREFIX/share/quillfall/content,
// wherever PREFIX was put; a build run from its own tree has no such folder beside it.
std::string InstalledContentDir() {
  const std::string exe = LinkTarget("/proc/self/exe");
  if (exe.empty()) return {};
  const std::string dir = JoinPath(ParentFolder(ParentFolder(exe)), "share/quillfall/content");
  return IsRegularFile(JoinPath(dir, "config.json")) ? dir : std::string();
}

}  // namespace

std::string ContentPath(const std::string& file) {
  const std::string installed = InstalledContentDir();
  return (installed.empty() ? std::string(QF_CONTENT_DIR) : installed) + "/" + file;
}

}  // namespace qf
