#pragma once
// A folder for the files one fuzz run rewrites on every input, in memory where the system has
// such a folder. It lives as long as the run and is removed when the run ends normally; after
// a crash it stays, beside the input that caused it.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzCheck.h"

namespace qf::fuzz {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path root =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string pattern = (root / (prefix + "-XXXXXX")).string();
    Check(mkdtemp(pattern.data()) != nullptr, "no scratch folder", pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace qf::fuzz
