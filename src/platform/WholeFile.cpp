/*
 * Loads a file into one string or adds bytes to a file's end, each call opening and closing its
 * own handle. Both use binary mode, so line endings pass through unchanged.
 */
#include "platform/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fmt/format.h>

namespace qf {

namespace {
// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

Result<std::string> ReadWholeFile(const std::string& path) {
  using R = Result<std::string>;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) return R::Fail(fmt::format("cannot open \"{}\": {}", path, std::strerror(errno)));
  std::string text;
  char buf[16384];
  for (std::size_t got; (got = std::fread(buf, 1, sizeof buf, f.get())) > 0;) text.append(buf, got);
  // fread returns 0 both at the end and on an error; only ferror tells a complete text from a
  // truncated one.
  if (std::ferror(f.get())) return R::Fail(fmt::format("cannot read \"{}\": {}", path, std::strerror(errno)));
  return R::Ok(std::move(text));
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  // fclose reports a write the buffer kept back; both must hold for the line to count as kept.
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}

}  // namespace qf
