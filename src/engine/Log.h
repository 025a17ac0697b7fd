#pragma once
// One sink for every ordinary and error line. Tests read the lines back; front ends forward
// them to a terminal. Nothing secret is ever passed in here: callers log names and counts,
// never keys, tokens or personal data.
#include <functional>
#include <string>
#include <vector>

namespace qf {

struct LogLine {
  bool error = false;
  std::string text;
};

class Log {
 public:
  void Info(std::string text);
  void Error(std::string text);

  // Lines since the last Drain(); used by the headless driver's "log" command and by tests.
  std::vector<LogLine> Drain();
  const std::vector<LogLine>& Lines() const { return pending_; }
  int ErrorCount() const;

  // Optional echo, for example to stderr on the desktop.
  void SetEcho(std::function<void(const LogLine&)> echo) { echo_ = std::move(echo); }

 private:
  void Add(bool error, std::string text);
  std::vector<LogLine> pending_;
  std::function<void(const LogLine&)> echo_;
};

}  // namespace qf
