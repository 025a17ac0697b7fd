#include "data/TextFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace qf {

Result<std::string> ReadTextFile(const std::string& path) {
  // A folder opens as a stream on some systems and then reads as empty: say what it is.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Result<std::string>::Fail(fmt::format("\"{}\" is a folder", path));
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::string>::Fail(fmt::format("cannot open \"{}\": {}", path, std::strerror(errno)));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Result<std::string>::Fail(fmt::format("cannot read \"{}\"", path));
  return Result<std::string>::Ok(std::move(text).str());
}

}  // namespace qf
