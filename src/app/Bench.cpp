#include "app/Bench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/BenchScenes.h"
#include "app/FontLocator.h"
#include "app/Offscreen.h"
#include "app/SdlSystem.h"
#include "board/Player.h"
#include "cli/Driver.h"
#include "engine/Json.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "scenes/FrameView.h"
#include "scenes/GameApp.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace qf {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Spread {
  double median = 0, p95 = 0, min = 0, max = 0;
};

// Takes a copy because it sorts. A quantile is the element at index q * size, without
// interpolation: of 10 values the median is the sixth and p95 the last. The clamp keeps the index
// inside the vector.
Spread SpreadOf(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  const auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))]; };
  return {at(0.5), at(0.95), v.front(), v.back()};
}

// One measurement: `frames` frames of the running game, each updated, turned into a draw list
// and painted into a w x h picture: whole, and into a retained picture where only what changed
// since the frame before is repainted (as the window does).
void MeasureFrames(Engine& engine, int w, int h, const std::string& what) {
  Log log;
  // The two pictures are separate so that the whole paint never touches the retained one, whose
  // pixels must stay those of the frame before. Each painter also keeps its own count of pictures
  // made.
  auto canvas = Offscreen::Create(w, h, FindGameFonts(), log);
  auto retained = Offscreen::Create(w, h, FindGameFonts(), log);
  if (!canvas || !retained) return;
  DrawList list, previous;
  std::vector<double> update, build, paint, changes, total;
  long long repainted = 0;
  int unchanged = 0;
  std::uint64_t madeWhole = 0, madeRetained = 0;
  // The warm-up frames run and paint like the others, but their times are not recorded, so
  // first-time work does not colour the medians.
  constexpr int kWarmFrames = 60, kFrames = 600;
  const float lw = static_cast<float>(engine.screenWidth()), lh = static_cast<float>(engine.screenHeight());
  for (int i = 0; i < kWarmFrames + kFrames; ++i) {
    const auto t0 = Clock::now();
    engine.RunFrame();
    const auto t1 = Clock::now();
    BuildFrameDrawList(engine, list);
    const auto t2 = Clock::now();
    canvas->Paint(list, lw, lh);
    const auto t3 = Clock::now();
    std::vector<PixelBox> areas;
    // The first frame has no predecessor to compare with, so it is painted whole and areas stays
    // empty. It falls in the warm-up and is not counted as unchanged.
    if (i == 0)
      retained->Paint(list, lw, lh);
    else
      areas = retained->PaintChanges(previous, list, lw, lh);
    const auto t4 = Clock::now();
    // Must come after PaintChanges, which needs the old list. The swap makes this frame's list the
    // next one's predecessor; it also means previous, not list, holds the last frame when the
    // command count is printed.
    previous.Swap(list);
    // Note the counters as the warm-up ends; subtracting them later leaves only the pictures made
    // during the recorded frames.
    if (i + 1 == kWarmFrames) {
      madeWhole = canvas->painter().picturesMade();
      madeRetained = retained->painter().picturesMade();
    }
    if (i < kWarmFrames) continue;
    update.push_back(Ms(t1 - t0));
    build.push_back(Ms(t2 - t1));
    paint.push_back(Ms(t3 - t2));
    changes.push_back(Ms(t4 - t3));
    // Update, draw list and retained paint, skipping the t2 to t3 stretch: the whole paint is
    // there for comparison and is not part of the frame the window would show.
    total.push_back(Ms(t2 - t0) + Ms(t4 - t3));
    if (areas.empty()) ++unchanged;
    for (const PixelBox& a : areas) repainted += static_cast<long long>(a.w) * a.h;
  }
  const Spread u = SpreadOf(update), b = SpreadOf(build), p = SpreadOf(paint), c = SpreadOf(changes),
               t = SpreadOf(total);
  // The median can hide rare, expensive repaints when most frames change little, so the mean is
  // printed beside it.
  double meanChanges = 0;
  for (double v : changes) meanChanges += v;
  meanChanges /= static_cast<double>(changes.size());
  std::printf("frame: %s; %zu draw commands; software render at %dx%d, %d frames\n", what.c_str(), previous.size(), w, h,
              kFrames);
  std::printf("frame:   update     median %7.3f ms  p95 %7.3f ms\n", u.median, u.p95);
  std::printf("frame:   draw list  median %7.3f ms  p95 %7.3f ms\n", b.median, b.p95);
  std::printf("frame:   paint whole          median %7.3f ms  p95 %7.3f ms; %llu pictures rasterised\n", p.median,
              p.p95, static_cast<unsigned long long>(canvas->painter().picturesMade() - madeWhole));
  // The share is the summed area of the boxes per frame over the picture's area: at 540 x 960, or
  // 518,400 pixels, an average of 51,840 repainted pixels prints as 10.0 %.
  std::printf("frame:   paint changes only   median %7.3f ms  p95 %7.3f ms  mean %7.3f ms; %d of %d frames unchanged, "
              "%.1f %% of the picture repainted a frame; %llu pictures rasterised\n",
              c.median, c.p95, meanChanges, unchanged, kFrames,
              100.0 * static_cast<double>(repainted) / kFrames / (static_cast<double>(w) * h),
              static_cast<unsigned long long>(retained->painter().picturesMade() - madeRetained));
  std::printf("frame:   total (retained) median %7.3f ms  p95 %7.3f ms  max %7.3f ms\n", t.median, t.p95, t.max);
}

int BenchFrame() {
  auto sdl = SdlSystem::Start(SdlSystem::Display::Headless);
  if (!sdl.ok()) {
    std::printf("frame: %s\n", sdl.error().c_str());
    return 1;
  }
  // The reference screen, then the window's default size; with and without popups.
  const std::pair<int, int> sizes[] = {{1080, 1920}, {540, 960}};
  for (bool withPopups : {true, false}) {
    for (const auto& [w, h] : sizes) {
      // A new Driver for each of the four cases, so that popups and elapsed frames from one case
      // do not carry over into the next.
      Driver driver;
      driver.Handle(FullBoardStart());
      if (!driver.app()) {
        std::printf("frame: the game did not start\n");
        return 1;
      }
      Engine& engine = driver.app()->engine();
      const Player* player = driver.app()->game().player;
      // The resurrection card with its backdrop and the level-up banner, kept up throughout.
      std::string shown = withPopups ? ShowTwoPopups(engine) : std::string();
      const int rows = player && player->map ? static_cast<int>(player->map->children().size()) : 0;
      if (withPopups && shown.empty()) shown = "none (the scene has none)";
      MeasureFrames(engine, w, h,
                    std::to_string(rows) + " rows on the board, popups: " + (withPopups ? shown : std::string("none")));
    }
  }
  // The two screens a player leaves open: the menu, and a round at rest.
  const std::pair<const char*, const char*> idle[] = {
      {"menu at rest", R"({"cmd":"start","entry":"loader","prefs":{"bestScore":500}})"},
      {"round at rest", R"({"cmd":"start","mode":"Classic","prefs":{"bestScore":500}})"}};
  for (const auto& [what, start] : idle) {
    Driver driver;
    driver.Handle(start);
    // Five simulated seconds pass before measuring, to let the opening animations finish.
    driver.Handle(R"({"cmd":"advance","seconds":5})");
    if (!driver.app()) {
      std::printf("frame: the game did not start\n");
      return 1;
    }
    MeasureFrames(driver.app()->engine(), 540, 960, what);
  }
  return 0;
}

int BenchStartup() {
  char exe[4096];
  // readlink does not write a terminating null, so one byte is held back for the one added below.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) {
    std::printf("startup: cannot find this program\n");
    return 1;
  }
  exe[n] = '\0';
  // A writable array, because mkdtemp replaces the X's in place with the name it made.
  char dir[] = "/tmp/quillfall-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    std::printf("startup: no temporary folder\n");
    return 1;
  }
  // The child keeps its store in a scratch folder: a benchmark must not touch the player's save.
  std::vector<std::string> env;
  // Copy the environment without these two variables, so that the values appended below are the
  // only ones the child can find. rfind with position 0 tests for a prefix.
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("XDG_DATA_HOME=", 0) != 0) env.push_back(v);
  }
  env.push_back("SDL_VIDEODRIVER=dummy");
  env.push_back(std::string("XDG_DATA_HOME=") + dir);
  std::vector<char*> envp;
  // These pointers lead into the strings of env, so env must be complete by now and stay untouched
  // until the last spawn.
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string arg0 = "quillfall", arg1 = "--first-frame-exit";
  char* argv[] = {arg0.data(), arg1.data(), nullptr};

  constexpr int kRuns = 10;
  std::vector<double> outside, inside;
  for (int run = 0; run < kRuns; ++run) {
    int fds[2];
    if (pipe(fds) != 0) return 1;
    // The child's actions run in the order they were added: the write end becomes its standard
    // output first, and only then are both original descriptors closed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // The game's own log lines are not the benchmark's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Taken just before the spawn, so the outside figure includes creating the process and loading
    // the program.
    const auto t0 = Clock::now();
    const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end. While any copy is open the pipe never reports its
    // end, and the read loop below would wait for ever.
    close(fds[1]);
    if (spawned != 0) {
      close(fds[0]);
      std::printf("startup: the game could not be started\n");
      return 1;
    }
    std::string out;
    char buf[256];
    double seen = -1;
    // The time is taken once, when the first complete line has arrived, even if it came in several
    // pieces. Reading goes on to the end of the output, so the child's exit does not count towards
    // the figure.
    for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) > 0;) {
      out.append(buf, static_cast<std::size_t>(got));
      if (seen < 0 && out.find('\n') != std::string::npos) seen = Ms(Clock::now() - t0);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long us = -1;
    // A run counts only if the output starts with the expected line, a newline was seen and the
    // child exited normally with 0; one bad run ends the benchmark.
    if (std::sscanf(out.c_str(), "first-frame %lld", &us) != 1 || seen < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      std::printf("startup: run %d did not show a frame (%s)\n", run, out.c_str());
      return 1;
    }
    outside.push_back(seen);
    // The child reports microseconds: 12345 becomes 12.345 ms.
    inside.push_back(static_cast<double>(us) / 1000.0);
  }
  // The overload with an error code does not throw, so a failed clean-up cannot cost the results.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  const Spread o = SpreadOf(outside), i = SpreadOf(inside);
  std::printf("startup: process start to first presented frame (dummy video driver), %d runs\n", kRuns);
  std::printf("startup:   from spawn   median %7.1f ms  min %7.1f ms  max %7.1f ms\n", o.median, o.min, o.max);
  std::printf("startup:   in-process   median %7.1f ms  min %7.1f ms  max %7.1f ms\n", i.median, i.min, i.max);
  return 0;
}

int BenchMemory() {
  // Ten minutes of play: the auto-player answers every card and goes back to Play from the
  // menu, so all of it is rounds being played, not a card at rest.
  constexpr double kSessionSeconds = 600;
  // Painted at the window's default size, as a player's session would be.
  constexpr int kWidth = 540, kHeight = 960;
  Log log;
  auto sdl = SdlSystem::Start(SdlSystem::Display::Headless);
  if (!sdl.ok()) {
    std::printf("memory: %s\n", sdl.error().c_str());
    return 1;
  }
  auto canvas = Offscreen::Create(kWidth, kHeight, FindGameFonts(), log);
  if (!canvas) return 1;
  Driver driver;
  driver.Handle(R"({"cmd":"start","mode":"Classic","prefs":{"bestScore":100}})");
  if (!driver.app()) return 1;
  const long before = PeakResidentKiB();
  AutoPlayer autoPlayer(20261223);
  DrawList list, previous;
  // The first minute fills the caches; after it the resident size must stay flat.
  constexpr int kWarmFrames = 60 * 60;
  long afterWarmUp = -1;
  // A round is counted when play starts again after a round's end or the menu.
  int rounds = 1;
  bool playing = true;
  std::size_t mostCommands = 0, mostCached = 0;
  const int frames = static_cast<int>(kSessionSeconds * 60);
  const auto t0 = Clock::now();
  for (int f = 0; f < frames; ++f) {
    GameApp& app = *driver.app();
    const Player* p = app.game().player;
    const bool nowPlaying = p && !p->isGameOver;
    if (nowPlaying && !playing) ++rounds;
    playing = nowPlaying;
    autoPlayer.Step(app);
    app.engine().RunFrame();
    BuildFrameDrawList(app.engine(), list);
    mostCommands = std::max(mostCommands, list.size());
    // Painted as the window paints: the changes into the picture kept from the frame before.
    const float lw = static_cast<float>(app.engine().screenWidth()), lh = static_cast<float>(app.engine().screenHeight());
    if (f == 0)
      canvas->Paint(list, lw, lh);
    else
      canvas->PaintChanges(previous, list, lw, lh);
    previous.Swap(list);
    mostCached = std::max(mostCached, canvas->painter().cachedBytes());
    if (f + 1 == kWarmFrames) afterWarmUp = ResidentKiB();
  }
  const double wall = Ms(Clock::now() - t0) / 1000.0;
  const long peak = PeakResidentKiB();
  std::printf("memory: %.0f s headless Classic session, %d frames each painted at %dx%d, %d moves, %d rounds, "
              "%d cards answered\n",
              kSessionSeconds, frames, kWidth, kHeight, autoPlayer.movesStarted(), rounds, autoPlayer.cardsAnswered());
  std::printf("memory:   peak resident (VmHWM) %.1f MiB (%.1f MiB before the session), up to %zu draw commands a frame, "
              "%.1f s wall time\n",
              static_cast<double>(peak) / 1024.0, static_cast<double>(before) / 1024.0, mostCommands, wall);
  const long end = ResidentKiB();
  std::printf("memory:   cached pictures at most %.2f MiB, %llu rasterised in the session\n",
              static_cast<double>(mostCached) / (1024.0 * 1024.0),
              static_cast<unsigned long long>(canvas->painter().picturesMade()));
  std::printf("memory:   resident (VmRSS) after the first minute %.1f MiB, at the end %.1f MiB (%+.2f MiB)\n",
              static_cast<double>(afterWarmUp) / 1024.0, static_cast<double>(end) / 1024.0,
              static_cast<double>(end - afterWarmUp) / 1024.0);
  return 0;
}

}  // namespace

namespace {
// Read through stdio: a stream here would set up the C++ locale machinery and so raise the
// very figure it reads.
long StatusKiB(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  const std::size_t n = std::strlen(field);
  long kib = -1;
  char line[256];
  // Stops at the first line that begins with the field, colon included. atol skips the blanks and
  // ends at the unit, so "VmRSS:   12345 kB" gives 12345. Without such a line the result stays -1.
  while (kib < 0 && std::fgets(line, sizeof line, status))
    if (std::strncmp(line, field, n) == 0) kib = std::atol(line + n);
  std::fclose(status);
  return kib;
}
}  // namespace

long PeakResidentKiB() { return StatusKiB("VmHWM:"); }
long ResidentKiB() { return StatusKiB("VmRSS:"); }

// A measurement that fails does not stop the ones after it; the result is nonzero if any of them
// failed.
int RunBench(const std::string& which) {
  int rc = 0;
  if (which == "frame" || which == "all") rc |= BenchFrame();
  if (which == "startup" || which == "all") rc |= BenchStartup();
  // Peak memory is a high-water mark for the whole process, so it is measured in a process of
  // its own: run `--bench memory` alone for a clean figure (with "all" it runs last).
  if (which == "memory" || which == "all") rc |= BenchMemory();
  return rc;
}

}  // namespace qf
