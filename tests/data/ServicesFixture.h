/*
 * Gives each test fresh stores and a log of its own, so that no test sees another's data. SetUp
 * points the registry's shared error log at the fixture and TearDown detaches it again. Keys and
 * ErrorLines flatten the store and the log into vectors that a test can compare whole.
 */
#pragma once
// The real services over an in-memory preference store and the recording platform, plus a
// scratch folder for table files. The registry's error lines go to this fixture's log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/GameConfig.h"
#include "data/SingletonScriptable.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace qf::test {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qf-data-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string, and path_ is
    // taken only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
  }
  ~ScratchDir() {
    // The error_code overload reports failure without throwing, which matters because an exception
    // leaving a destructor ends the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder while the other object still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = File(name);
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  std::filesystem::path path_;
};

struct ServicesFixture : ::testing::Test, RecordingPlatform {
  MemoryPreferenceStore prefs;
  Log log;
  GameConfig config = GameConfig::Defaults();

  void SetUp() override { SingletonScriptableLog::SetLog(&log); }
  // The log dies with the fixture, so a pointer left behind would dangle in the next test.
  void TearDown() override { SingletonScriptableLog::SetLog(nullptr); }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& e : prefs.All()) keys.push_back(e.key);
    return keys;
  }
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    for (const LogLine& l : log.Lines())
      if (l.error) lines.push_back(l.text);
    return lines;
  }
};

}  // namespace qf::test
