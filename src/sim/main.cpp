// quillfall-sim: bots play many rounds through the rules core and write what happened
// (docs/sim.md); with --check, the same rounds are played through the whole game as well and
// compared move by move.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "balance/Output.h"
#include "sim/Check.h"
#include "sim/Options.h"
#include "sim/Rules.h"

namespace {

// The state behind one mode's progress display, handed to ShowProgress through the simulation's
// untyped context pointer. `shown` remembers that the line has been started.
struct ProgressLine {
  const char* mode;
  bool shown = false;
};

// One line on stderr, rewritten in place, for runs long enough to wait for.
void ShowProgress(void* context, int done, int total, long long moves, double seconds) {
  auto* p = static_cast<ProgressLine*>(context);
  // Nothing is printed in the first second, so short runs stay quiet. Once the line has appeared,
  // later calls keep updating it whatever time they report.
  if (seconds < 1.0 && !p->shown) return;
  p->shown = true;
  std::fprintf(stderr, "\r%s: %d/%d rounds, %lld turns, %.1f s, %.0f turns/s", p->mode, done, total, moves, seconds,
               seconds > 0 ? static_cast<double>(moves) / seconds : 0.0);
  // The carriage return above keeps reusing one line; this newline closes it, so that later output
  // starts on a line of its own.
  if (done >= total) std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

// Exit status: 2 for a bad command line or unusable configuration, 1 when a check finds
// differences or the results cannot be written, 0 otherwise.
int main(int argc, char** argv) {
  using namespace qf;
  const auto options = sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.ok()) {
    std::cerr << "quillfall-sim: " << options.error() << "\n" << sim::Usage();
    return 2;
  }
  const sim::Options& o = options.value();
  if (o.help) {
    std::cout << sim::Usage();
    return 0;
  }
  const auto authored = sim::LoadAuthored();
  if (!authored.ok()) {
    std::cerr << "quillfall-sim: " << authored.error() << "\n";
    return 2;
  }

  // A check replaces the simulation: it plays o.check rounds per mode rather than o.rounds, and
  // returns before the run folder is written. Every requested mode is checked even after one has
  // failed, and the failures are added up for the exit status.
  if (o.check > 0) {
    int failures = 0;
    for (Mode mode : o.modes) {
      const sim::CheckResult r = sim::CheckMode(mode, o.check, o, authored.value(), std::cerr);
      std::cout << "check " << ModeName(mode) << ": " << r.rounds << " rounds, " << r.moves << " moves, "
                << r.resurrections << " resurrections, "  << r.props << " props (" << r.fengHuoLun << " FengHuoLun, " << r.hunTianLing
                << " HunTianLing, " << r.huoJianQiang << " HuoJianQiang), " << r.failures << " differences; turn time game "
                << r.gameSeconds << " s, model " << r.modelSeconds << " s\n";
      failures += r.failures;
    }
    return failures == 0 ? 0 : 1;
  }

  std::vector<balance::ModeRun> runs;
  for (Mode mode : o.modes) {
    balance::ModeRun run;
    run.settings = sim::SettingsFor(mode, o, authored.value());
    // Made anew for each mode, so the one-second delay applies to each mode separately.
    ProgressLine line{ModeName(mode), false};
    run.result = balance::RunSimulation(run.settings, ShowProgress, &line);
    runs.push_back(std::move(run));
  }
  // Results are written once, after all modes have finished, so an error here comes only at the
  // end of the whole run. An empty string means success.
  const std::string error = balance::WriteRunFolder(o.out, runs);
  if (!error.empty()) {
    std::cerr << "quillfall-sim: " << error << "\n";
    return 1;
  }
  for (const balance::ModeRun& run : runs)
    std::cout << ModeName(run.settings.rules.mode) << ": " << run.result.rounds.size() << " rounds, "
              << run.result.totalMoves << " turns in " << run.result.wallSeconds << " s ("
              << (run.result.wallSeconds > 0 ? static_cast<double>(run.result.totalMoves) / run.result.wallSeconds : 0)
              << " turns/s on " << run.settings.jobs << " jobs)\n";
  std::cout << "wrote " << o.out << "/rounds.csv, turns.csv, summary.json\n";
  return 0;
}
