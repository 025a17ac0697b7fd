// quillfall: the desktop game. See UsageText() in app/Options.cpp for the command line.
#include <cstdio>

#include "app/Bench.h"
#include "app/DesktopGame.h"
#include "app/Icon.h"
#include "app/Options.h"
#include "app/Screenshot.h"

// Runs the one mode the options chose and turns its outcome into the exit status: 2 for a bad
// command line, 1 for a failed screenshot or icon, 0 for success, while the bench and the window
// supply their own.
int main(int argc, char** argv) {
  auto parsed = qf::ParseOptions(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "quillfall: %s\n%s", parsed.error().c_str(), qf::UsageText());
    return 2;
  }
  const qf::Options& options = parsed.value();
  switch (options.run) {
    case qf::Options::Run::Help:
      std::printf("%s", qf::UsageText());
      return 0;
    case qf::Options::Run::Bench:
      return qf::RunBench(options.bench);
    case qf::Options::Run::Screenshot: {
      qf::Log log;
      // The screenshot run echoes log lines to stderr; the icon run sets no echo, so here only its
      // returned error is printed.
      log.SetEcho([](const qf::LogLine& l) { std::fprintf(stderr, "%s%s\n", l.error ? "error: " : "", l.text.c_str()); });
      auto written = qf::RunScreenshot(options, log);
      if (!written.ok()) {
        std::fprintf(stderr, "quillfall: %s\n", written.error().c_str());
        return 1;
      }
      return 0;
    }
    case qf::Options::Run::Icon: {
      qf::Log log;
      auto written = qf::WriteIcon(options.icon, options.width, log);
      if (!written.ok()) {
        std::fprintf(stderr, "quillfall: %s\n", written.error().c_str());
        return 1;
      }
      return 0;
    }
    case qf::Options::Run::Window:
      return qf::RunDesktop(options);
  }
  // Reached only if run holds a value outside the cases above.
  return 0;
}
