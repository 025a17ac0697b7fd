/*
 * Appends each event as one compact JSON line, all of them through Write. Write first rotates a
 * full file, then builds the line and appends it; a failed append loses that event, and the next
 * one tries again.
 */
#include "platform/EventLogFile.h"

#include <cstdio>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "platform/PathOps.h"
#include "platform/WholeFile.h"

namespace qf {

EventLogFile::EventLogFile(std::string path, std::function<std::int64_t()> now, Log& log, std::uintmax_t capBytes)
    : path_(std::move(path)), now_(std::move(now)), log_(log), cap_(capBytes) {}

void EventLogFile::Start(const std::string& /*devKey*/) { Write("launch", {}); }

void EventLogFile::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
  Write(name, values);
}

void EventLogFile::CheckDependencies(std::function<void(int)> done) {
  if (done) done(0);  // nothing to resolve on this machine
}

void EventLogFile::StartDefaultApp() { Write("analytics_start", {}); }

void EventLogFile::Write(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
  const auto size = FileSize(path_);
  // The size is checked before the append, so the file can pass the cap by part of a line: with a
  // cap of 100, a 99-byte file still takes one more line and is rotated at the event after.
  if (size && *size >= cap_) {
    // rename replaces the old file in one step, so a crash here leaves one of the two whole.
    std::rename(path_.c_str(), (path_ + ".1").c_str());
  }
  Json line = Json::object();
  line["time"] = FormatDateTime(now_ ? now_() : 0);
  line["event"] = name;
  Json vals = Json::object();
  for (const auto& [k, v] : values) vals[k] = v;
  line["values"] = std::move(vals);
  if (!AppendToFile(path_, DumpCompact(line) + '\n')) {
    if (!failed_) log_.Error("analytics: cannot write " + path_ + "; events are not kept");
    failed_ = true;
    return;
  }
  // A success rearms the error, so each new run of failures is reported once.
  failed_ = false;
}

}  // namespace qf
