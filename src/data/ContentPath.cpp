#include "data/ContentPath.h"

#include <filesystem>
#include <system_error>

#ifndef QF_CONTENT_DIR
#error "QF_CONTENT_DIR must name the content folder (set by the build)"
#endif

namespace qf {

namespace {

// An installed game lives in PREFIX/bin and keeps its content in PREFIX/share/quillfall/content,
// wherever PREFIX was put; a build run from its own tree has no such folder beside it.
std::string InstalledContentDir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  const std::filesystem::path dir = exe.parent_path().parent_path() / "share" / "quillfall" / "content";
  return std::filesystem::is_regular_file(dir / "config.json", ec) ? dir.string() : std::string();
}

}  // namespace

std::string ContentPath(const std::string& file) {
  const std::string installed = InstalledContentDir();
  return (installed.empty() ? std::string(QF_CONTENT_DIR) : installed) + "/" + file;
}

}  // namespace qf
