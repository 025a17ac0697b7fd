#include "data/TextFile.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/WholeFile.h"

namespace qf {

Result<std::string> ReadTextFile(const std::string& path) {
  // A folder opens as a stream on some systems and then reads as empty: say what it is.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Result<std::string>::Fail(fmt::format("\"{}\" is a folder", path));
  return ReadWholeFile(path);
}

}  // namespace qf
