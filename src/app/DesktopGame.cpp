#include "app/DesktopGame.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/DesktopShell.h"
#include "app/QuitSignals.h"
#include "app/DisplayProbe.h"
#include "app/FrameCanvas.h"
#include "app/FontLocator.h"
#include "app/Painter.h"
#include "app/PointerMapper.h"
#include "app/RepaintGate.h"
#include "app/Screenshot.h"
#include "app/SdlAudioOutput.h"
#include "app/SdlHandles.h"
#include "app/SdlRumbleHaptics.h"
#include "app/SdlSystem.h"
#include "app/SdlUrlOpener.h"
#include "app/SystemLanguage.h"
#include "app/X11WindowWatch.h"
#include "cli/Driver.h"
#include "data/ContentPath.h"
#include "platform/NamedSounds.h"
#include "platform/Platform.h"
#include "platform/SoundTableLoader.h"
#include "platform/PreferenceStore.h"
#include "platform/RealClock.h"
#include "scenes/FrameView.h"
#include "platform/EventLogFile.h"
#include "platform/SqliteLeaderboards.h"
#include "platform/WholeFile.h"
#include "scenes/GameApp.h"

namespace qf {

namespace {

// How long a paused window waits for an event before it looks for the signals again.
constexpr int kSignalLookMs = 100;

std::string PreferenceFile() {
  if (char* base = SDL_GetPrefPath("Quillfall", "Quillfall")) {
    std::string path = std::string(base) + "prefs.sqlite";
    SDL_free(base);
    return path;
  }
  return DefaultPreferencePath() + "/prefs.sqlite";
}

// Frames are paced by the clock, whatever the renderer says about vsync: a display that really
// throttles presents leaves nothing to wait for here, while one that never does (Xvfb, many
// remote and software displays) would otherwise run the loop as fast as the CPU allows. The
// wait is a wait for events, so a press still reaches the game at once.
class FramePacer {
 public:
  explicit FramePacer(int refreshHz)
      : period_(std::chrono::nanoseconds(1'000'000'000LL / (refreshHz > 0 ? refreshHz : 60))) {}

  // Handles events until the next frame is due.
  template <class Handle>
  void WaitForNextFrame(Handle&& handle) {
    const auto now = std::chrono::steady_clock::now();
    // A frame that ran late starts the schedule afresh instead of being made up for.
    next_ = next_ + period_ < now ? now : next_ + period_;
    for (auto left = next_ - now; left > std::chrono::milliseconds(0); left = next_ - std::chrono::steady_clock::now()) {
      const int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
      SDL_Event e;
      if (ms < 1) break;
      if (SDL_WaitEventTimeout(&e, ms)) handle(e);
    }
  }

 private:
  std::chrono::nanoseconds period_;
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

struct Window {
  WindowPtr window;
  RendererPtr renderer;
};

// Whether an OpenGL renderer is really Mesa's CPU rasteriser (llvmpipe, softpipe, swrast).
bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!glGetString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = glGetString(kGlRenderer);
  if (!name) return false;
  const std::string n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
         n.find("Software Rasterizer") != std::string::npos || n.find("swrast") != std::string::npos;
}

Result<Window> OpenWindow(const Options& o) {
  Window w;
  w.window.reset(SDL_CreateWindow("Quillfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!w.window) return Result<Window>::Fail(std::string("no window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(w.window.get(), kMinWindowWidth, kMinWindowHeight);
  // OpenGL drawn by the CPU (a display without a GPU: Xvfb, many remote desktops) only adds a
  // texture upload and a second full-window copy to every present; SDL's own software renderer
  // draws straight into the window's shared-memory picture instead. An X display that offers
  // no direct rendering is known to be such a display before any GL is loaded (loading it
  // costs some 50 MiB that are never given back); elsewhere the GL renderer says what it is.
  // A renderer the player chose through SDL_RENDER_DRIVER is kept.
  const bool chosen = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
  const bool cpuDisplay = !chosen && DisplayLacksDirectRendering(w.window.get());
  if (!cpuDisplay)
    w.renderer.reset(SDL_CreateRenderer(w.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (cpuDisplay || (w.renderer && !chosen && RasterisesOnTheCpu(w.renderer.get()))) {
    w.renderer.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w.renderer.reset(SDL_CreateRenderer(w.window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!w.renderer) w.renderer.reset(SDL_CreateRenderer(w.window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!w.renderer) return Result<Window>::Fail(std::string("no renderer: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(w.renderer.get(), SDL_BLENDMODE_BLEND);
  return Result<Window>::Ok(std::move(w));
}

int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

// A quillfall-cli script played in the window at the speed of a real game: every "advance"
// runs its frames one display refresh at a time with the sound on, every other command is
// answered at once and its reply printed. The run ends with the script.
int RunScriptInWindow(const Options& options, Window& win, Log& log) {
  const auto script = ReadWholeFile(options.script);
  if (!script.ok()) {
    log.Error("cannot read the script: " + script.error());
    return 1;
  }
  const ShotPlan plan = PlanShot(script.value(), options.modeGiven ? std::optional<Mode>(options.mode) : std::nullopt);

  const SoundTable table = LoadSoundTable(ContentPath("sounds.json"), log);
  SdlAudioOutput audio(table, log);
  // A script measures what is heard from its first command on, so the device opens first and
  // the clips are all there before the game starts.
  audio.Open();
  audio.WaitForClips();
  Driver driver(&audio);
  std::printf("%s\n", driver.Handle(DumpCompact(plan.start)).c_str());
  if (!driver.app()) return 1;

  Painter painter(win.renderer.get(), FindGameFonts(), log);
  FrameCanvas canvas(win.renderer.get(), painter);
  RepaintGate gate;
  FramePacer pacer(RefreshRate(win.window.get()));
  DrawList list;
  bool running = true;
  auto handle = [&](const SDL_Event& e) {
    if (e.type == SDL_QUIT) running = false;
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      painter.DropTextures();
      if (e.type == SDL_RENDER_DEVICE_RESET) canvas.Drop();
    }
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
      gate.Invalidate();
  };
  auto frame = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    Engine& engine = driver.app()->engine();
    engine.RunFrame();
    audio.Update();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(win.renderer.get(), &ow, &oh);
    BuildFrameDrawList(engine, list);
    // Painted as the game's own window paints: unchanged frames skipped, the changes only.
    if (gate.Take(list))
      canvas.Present(gate.shown(), list, gate.whole(),
                     Letterbox::Fit(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()),
                                    static_cast<float>(ow), static_cast<float>(oh)));
    pacer.WaitForNextFrame(handle);
  };
  for (const std::string& line : plan.lines) {
    if (!running) break;
    // Only a well-formed advance is run here; anything else, a bad one included, gets the
    // driver's own reply.
    auto cmd = ParseJson(line);
    const Json* c = cmd.ok() && cmd.value().is_object() ? &cmd.value() : nullptr;
    const bool advance = c && c->contains("cmd") && (*c)["cmd"].is_string() && (*c)["cmd"].get<std::string>() == "advance" &&
                         c->contains("seconds") && (*c)["seconds"].is_number() &&
                         (*c)["seconds"].get<double>() >= 0 && (*c)["seconds"].get<double>() <= 10800.0;
    if (!advance) {
      std::printf("%s\n", driver.Handle(line).c_str());
      std::fflush(stdout);
      continue;
    }
    const long frames = std::lround((*c)["seconds"].get<double>() * 60);
    for (long i = 0; i < frames && running; ++i) frame();
    std::printf("{\"ok\":true}\n");
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int RunDesktop(const Options& options) {
  const auto launched = std::chrono::steady_clock::now();
  Log log;
  log.SetEcho([](const LogLine& l) { std::fprintf(stderr, "%s%s\n", l.error ? "error: " : "", l.text.c_str()); });
  // Before SDL starts its threads.
  QuitSignals signals;

  auto sdl = SdlSystem::Start(SdlSystem::Display::Window);
  if (!sdl.ok()) {
    log.Error(sdl.error());
    return 1;
  }
  X11WindowWatch windowWatch;
  auto opened = OpenWindow(options);
  if (!opened.ok()) {
    log.Error(opened.error());
    return 1;
  }
  Window& win = opened.value();
  if (!options.script.empty()) return RunScriptInWindow(options, win, log);
  windowWatch.Watch(win.window.get());

  // The store and the platform outlive the app that writes into them.
  auto prefs = SqlitePreferenceStore::Open(PreferenceFile(), log, SystemLocalNowTicks());
  // The records the app writes while it builds itself (a new player's defaults) go to the file
  // together, once it has entered the loader, before anything is shown or pressed.
  prefs->HoldWrites();
  RealClock clock;
  HeadlessDevice device(SystemLanguageCode(), static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
  const GameConfig config = LoadGameConfig(log);
  // The device opens, and the clips start rendering, after the first frame.
  const SoundTable soundTable = LoadSoundTable(ContentPath("sounds.json"), log);
  SdlAudioOutput audio(soundTable, log);
  NamedSounds sound(soundTable, config.sound.bgmDatabase, audio, log);
  SdlRumbleHaptics haptics;
  // The attribution and analytics stand-in: events as JSON lines in the data folder, nothing
  // kept in memory.
  const std::string prefsFile = PreferenceFile();
  EventLogFile events(prefsFile.substr(0, prefsFile.rfind('/') + 1) + "events.jsonl", SystemLocalNowTicks, log);
  SdlUrlOpener urls(log);
  // The local boards live beside the preferences; without them the game plays on with boards
  // kept for this run only.
  SqliteStatus boardStatus;
  std::unique_ptr<LeaderboardStore> boards = SqliteLeaderboardStore::Open(prefsFile, boardStatus);
  if (!boards) {
    log.Error("leaderboards unavailable, kept for this run only: " + boardStatus.message);
    boards = std::make_unique<MemoryLeaderboardStore>();
  }
  LocalGameService games(*boards);
  games.now = SystemLocalNowTicks;
  Platform platform{device, sound, haptics, events, urls, games, events};
  GameApp app(clock, *prefs, platform, log, config);
  // Every run enters through the loader; --mode then goes straight into a round of that mode
  // (Rush and Move wait for their rule card) instead of the menu.
  app.EnterStartup(options.modeGiven ? std::optional<Mode>(options.mode) : std::nullopt);
  prefs->ReleaseWrites();

  Painter painter(win.renderer.get(), FindGameFonts(), log);
  FrameCanvas canvas(win.renderer.get(), painter);
  PointerMapper pointer;
  DrawList list;
  FramePacer pacer(RefreshRate(win.window.get()));
  Engine& engine = app.engine();

  auto updateView = [&] {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(win.window.get(), &ww, &wh);
    SDL_GetRendererOutputSize(win.renderer.get(), &ow, &oh);
    const Letterbox box = Letterbox::Fit(static_cast<float>(engine.screenWidth()),
                                         static_cast<float>(engine.screenHeight()), static_cast<float>(ow),
                                         static_cast<float>(oh));
    pointer.SetView(box, ww, wh, ow, oh);
  };

  bool running = true;
  DesktopPause pause;
  RepaintGate gate;
  auto handle = [&](const SDL_Event& e) {
    if (HandleShellEvent(e, app)) running = false;
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      painter.DropTextures();
      if (e.type == SDL_RENDER_DEVICE_RESET) canvas.Drop();
      gate.Invalidate();
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateView();
    // Exposed, resized, shown again: what is on screen may not be the last picture.
    if (e.type == SDL_WINDOWEVENT) gate.Invalidate();
    // The time spent minimised or in the background is not game time.
    if (pause.OnEvent(e, app)) clock.Resume();
    haptics.HandleEvent(e);
    if (auto p = pointer.Map(e)) engine.input().Queue(*p);
  };

  updateView();
  clock.Resume();
  long framesShown = 0;
  while (running) {
    SDL_Event e;
    // Minimised or in the background, nothing runs: the loop sleeps until an event, waking now
    // and then to look for the signals that end the game. Still on screen, the picture is
    // painted before each sleep if it changed or the system lost it, so the pause panel just
    // opened shows and a window passing over leaves no trace.
    if (pause.paused()) {
      if (pause.visibleWhilePaused()) {
        updateView();
        BuildFrameDrawList(engine, list);
        if (gate.Take(list)) canvas.Present(gate.shown(), list, gate.whole(), pointer.box());
      }
      if (SDL_WaitEventTimeout(&e, kSignalLookMs)) handle(e);
    }
    while (SDL_PollEvent(&e)) handle(e);
    // A signal, or the window destroyed from outside: the same way out as the window's close.
    if (running && (signals.Arrived() || windowWatch.WindowLost())) {
      if (windowWatch.WindowLost()) log.Info("the window was destroyed from outside; leaving");
      app.Leave();
      running = false;
    }
    if (!running) break;
    if (pause.paused()) continue;
    updateView();
    engine.RunFrame();
    audio.Update();
    BuildFrameDrawList(engine, list);
    // Most frames of a resting board are the same picture as the one before: painting and
    // presenting it again would cost a full frame's work for nothing. The others mostly
    // differ in a few small places, and only those are repainted.
    if (gate.Take(list)) canvas.Present(gate.shown(), list, gate.whole(), pointer.box());
    ++framesShown;
    if (framesShown == 1 && options.firstFrameExit) {
      const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - launched);
      std::printf("first-frame %lld\n", static_cast<long long>(us.count()));
      std::fflush(stdout);
      break;
    }
    // Before the devices: a run that ends here would open the sound device only to wait for
    // SDL's device watcher (it sleeps in 0.1 s steps) when closing it again.
    if (options.exitAfterFrames > 0 && framesShown >= options.exitAfterFrames) break;
    if (framesShown == 1) {
      // The player sees the board before the sound device and the controllers are looked for.
      audio.Open();
      haptics.Start();
    }
    // Every line has been echoed to stderr already; keeping them would grow without end.
    log.Drain();
    pacer.WaitForNextFrame(handle);
  }
  return 0;
}

}  // namespace qf
