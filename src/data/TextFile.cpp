#include "data/TextFile.h"

#include <fmt/format.h>

#include "platform/PathOps.h"
#include "platform/WholeFile.h"

namespace qf {

Result<std::string> ReadTextFile(const std::string& path) {
  // A folder opens for reading on some systems and then reads as nothing: say what it is.
  if (IsFolder(path)) return Result<std::string>::Fail(fmt::format("\"{}\" is a folder", path));
  return ReadWholeFile(path);
}

}  // namespace qf
