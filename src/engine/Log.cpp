/*
 * Collects lines in a pending list that Drain hands over and empties, so ErrorCount covers just
 * the errors added since the last drain.
 */
#include "engine/Log.h"

#include <algorithm>

namespace qf {

void Log::Info(std::string text) { Add(false, std::move(text)); }
void Log::Error(std::string text) { Add(true, std::move(text)); }

void Log::Add(bool error, std::string text) {
  pending_.push_back(LogLine{error, std::move(text)});
  if (echo_) echo_(pending_.back());
}

std::vector<LogLine> Log::Drain() {
  std::vector<LogLine> out;
  out.swap(pending_);
  return out;
}

int Log::ErrorCount() const {
  return static_cast<int>(std::count_if(pending_.begin(), pending_.end(), [](const LogLine& l) { return l.error; }));
}

}  // namespace qf
