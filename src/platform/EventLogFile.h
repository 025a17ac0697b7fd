#pragma once
// Where the desktop's analytics go: every event (name, values, local time) as one JSON line in
// a file of the game's data folder. The file is rotated at a size cap, keeping one old file, so
// a long life of play never fills the disk. It stands in for the attribution and analytics SDKs.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/Platform.h"

namespace qf {

class EventLogFile final : public AttributionSink, public AnalyticsSdk {
 public:
  EventLogFile(std::string path, std::function<std::int64_t()> now, Log& log, std::uintmax_t capBytes = 1u << 20);

  // The launch report. The developer key is a credential and is never written.
  void Start(const std::string& devKey) override;
  void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) override;
  void CheckDependencies(std::function<void(int)> done) override;
  void StartDefaultApp() override;

  const std::string& path() const { return path_; }

 private:
  void Write(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values);

  std::string path_;
  std::function<std::int64_t()> now_;
  Log& log_;
  std::uintmax_t cap_;
  bool failed_ = false;  // one error line, not one per event
};

}  // namespace qf
