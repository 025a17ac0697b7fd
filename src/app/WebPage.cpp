#include "app/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/FontLocator.h"
#include "app/FrameCanvas.h"
#include "app/Painter.h"
#include "app/PointerMapper.h"
#include "app/RepaintGate.h"
#include "app/SdlAudioOutput.h"
#include "app/SdlHandles.h"
#include "app/SdlSystem.h"
#include "app/SystemLanguage.h"
#include "app/WebHaptics.h"
#include "app/WebStore.h"
#include "app/WebUrlOpener.h"
#include "cli/Driver.h"
#include "data/ContentPath.h"
#include "engine/Letterbox.h"
#include "platform/EventLogFile.h"
#include "platform/NamedSounds.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/RealClock.h"
#include "platform/SoundTableLoader.h"
#include "platform/SqliteLeaderboards.h"
#include "scenes/FrameView.h"
#include "scenes/GameApp.h"

namespace qf {

namespace {

// The page tells its script the game is up, and where to send the test hook's commands.
EM_JS(void, qf_page_ready, (void* page), {
  const hook = (window.quillfall = window.quillfall || {});
  hook.command = (line) => {
    const text = typeof line === 'string' ? line : JSON.stringify(line);
    return JSON.parse(Module.ccall('qf_page_command', 'string', ['number', 'string'], [page, text]));
  };
  hook.storeCopies = () => Module.qfStoreCopies;
  // How long the game's own work took in each frame so far: events, the engine, sound, paint.
  hook.frameTimes = () => (Module.qfFrameTimes || []).slice();
  hook.storeBusy = () => !!(Module.qfStoreCopying || Module.qfStoreWritten);
  hook.ready = true;
  if (typeof Module.onGameReady === 'function') Module.onGameReady();
});

EM_JS(void, qf_frame_took, (double ms), {
  const times = (Module.qfFrameTimes = Module.qfFrameTimes || []);
  times.push(ms);
  // The last minute at 60 Hz is plenty to judge by, and the list never grows past it.
  if (times.length > 3600) times.splice(0, times.length - 3600);
});

EM_JS(void, qf_page_failed, (const char* why), {
  if (typeof Module.onGameFailed === 'function') Module.onGameFailed(UTF8ToString(why));
});

std::string StorePath(const char* file) { return std::string(WebStore::kFolder) + "/" + file; }

class PageGame {
 public:
  PageGame(std::shared_ptr<SdlSystem> sdl, WindowPtr window, RendererPtr renderer)
      : sdl_(std::move(sdl)),
        window_(std::move(window)),
        renderer_(std::move(renderer)),
        prefs_(SqlitePreferenceStore::Open(StorePath("prefs.sqlite"), log_, SystemLocalNowTicks())),
        device_(SystemLanguageCode(), static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight)),
        config_(LoadGameConfig(log_)),
        soundTable_(LoadSoundTable(ContentPath("sounds.json"), log_)),
        audio_(soundTable_, log_, ClipBank::Render::InSlices),
        sound_(soundTable_, config_.sound.bgmDatabase, audio_, log_),
        events_(StorePath("events.jsonl"), SystemLocalNowTicks, log_),
        urls_(log_),
        boards_(OpenBoards()),
        games_(*boards_),
        platform_{device_, sound_, haptics_, events_, urls_, games_, events_},
        app_(clock_, *prefs_, platform_, log_, config_),
        painter_(renderer_.get(), FindGameFonts(), log_),
        canvas_(renderer_.get(), painter_),
        hook_(app_, *prefs_, sound_) {
    games_.now = SystemLocalNowTicks;
    app_.EnterStartup(std::nullopt);
  }

  void Frame();
  void OnVisibility(bool hidden);
  const std::string& Command(const char* line) { return reply_ = hook_.Handle(line); }

 private:
  std::unique_ptr<LeaderboardStore> OpenBoards() {
    SqliteStatus status;
    std::unique_ptr<LeaderboardStore> boards = SqliteLeaderboardStore::Open(StorePath("prefs.sqlite"), status);
    if (boards) return boards;
    log_.Error("leaderboards unavailable, kept for this visit only: " + status.message);
    return std::make_unique<MemoryLeaderboardStore>();
  }
  void UpdateView();
  void Handle(const SDL_Event& e);
  // What a closed window does before the game ends: a hidden page may never be shown again.
  void Leave() { app_.Leave(); }

  Log log_;
  // Before anything can log: every line goes to the browser's console as it is written, the
  // errors as errors.
  [[maybe_unused]] bool echoing_ = (log_.SetEcho([](const LogLine& l) {
    if (l.error)
      std::fprintf(stderr, "error: %s\n", l.text.c_str());
    else
      std::printf("%s\n", l.text.c_str());
  }), true);
  std::shared_ptr<SdlSystem> sdl_;
  WindowPtr window_;
  RendererPtr renderer_;
  // The store and the platform outlive the app that writes into them.
  std::unique_ptr<SqlitePreferenceStore> prefs_;
  RealClock clock_;
  HeadlessDevice device_;
  GameConfig config_;
  SoundTable soundTable_;
  SdlAudioOutput audio_;
  NamedSounds sound_;
  WebHaptics haptics_;
  EventLogFile events_;
  WebUrlOpener urls_;
  std::unique_ptr<LeaderboardStore> boards_;
  LocalGameService games_;
  Platform platform_;
  GameApp app_;
  Painter painter_;
  FrameCanvas canvas_;
  PointerMapper pointer_;
  DrawList list_;
  RepaintGate gate_;
  Driver hook_;
  std::string reply_;
  long framesShown_ = 0;
  bool hidden_ = false;
};

void PageGame::UpdateView() {
  Engine& engine = app_.engine();
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
  const Letterbox box = Letterbox::Fit(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()),
                                       static_cast<float>(ow), static_cast<float>(oh));
  pointer_.SetView(box, ww, wh, ow, oh);
}

void PageGame::Handle(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) app_.OnEscape();
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
    // A lost WebGL context comes back empty: every texture is made again.
    painter_.DropTextures();
    if (e.type == SDL_RENDER_DEVICE_RESET) canvas_.Drop();
    gate_.Invalidate();
  }
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateView();
    gate_.Invalidate();
  }
  if (auto p = pointer_.Map(e)) app_.engine().input().Queue(*p);
}

void PageGame::Frame() {
  const double started = emscripten_get_now();
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  if (hidden_) return;
  if (framesShown_ == 0) {
    UpdateView();
    clock_.Resume();
  }
  Engine& engine = app_.engine();
  engine.RunFrame();
  audio_.Update();
  BuildFrameDrawList(engine, list_);
  if (gate_.Take(list_)) canvas_.Present(gate_.shown(), list_, gate_.whole(), pointer_.box());
  WebStore::FlushIfWritten();
  if (++framesShown_ == 1) {
    // The device opens after the first picture; the browser lets it sound from the first touch.
    audio_.Open();
    qf_page_ready(this);
  }
  // Every line has been echoed to the console already; keeping them would grow without end.
  log_.Drain();
  qf_frame_took(emscripten_get_now() - started);
}

void PageGame::OnVisibility(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hidden) {
    // The pause panel goes up first, so it is what the player finds on coming back.
    app_.OnFocusLost();
    Leave();
    WebStore::Flush();
    return;
  }
  // The time the page spent hidden is not game time.
  clock_.Resume();
  gate_.Invalidate();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void* page) {
  static_cast<PageGame*>(page)->OnVisibility(e->hidden != 0);
  return EM_FALSE;
}

void RunFrame(void* page) { static_cast<PageGame*>(page)->Frame(); }

// Everything SDL needs before the store is read; the game itself once it is.
struct PageStart {
  std::shared_ptr<SdlSystem> sdl;
  WindowPtr window;
  RendererPtr renderer;
};

void StartGame(void* arg) {
  std::unique_ptr<PageStart> start(static_cast<PageStart*>(arg));
  // The page lives as long as the browser tab: it is never deleted.
  auto* page = new PageGame(std::move(start->sdl), std::move(start->window), std::move(start->renderer));
  emscripten_set_visibilitychange_callback(page, EM_FALSE, OnVisibilityChange);
  emscripten_set_main_loop_arg(RunFrame, page, 0, EM_FALSE);
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "error: %s\n", why.c_str());
  qf_page_failed(why.c_str());
}

}  // namespace

void StartPage() {
  auto sdl = SdlSystem::Start(SdlSystem::Display::Window);
  if (!sdl.ok()) return Fail(sdl.error());
  auto start = std::make_unique<PageStart>();
  start->sdl = sdl.value();
  // Sized by the page's style sheet (the whole viewport); SDL then keeps the canvas at the
  // device's pixel ratio, and WebGL presents it sharp.
  start->window.reset(SDL_CreateWindow("Quillfall", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       static_cast<int>(kReferenceWidth) / 3, static_cast<int>(kReferenceHeight) / 3,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!start->window) return Fail(std::string("no canvas: ") + SDL_GetError());
  start->renderer.reset(SDL_CreateRenderer(start->window.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!start->renderer) return Fail(std::string("no WebGL renderer: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(start->renderer.get(), SDL_BLENDMODE_BLEND);
  WebStore::Load(StartGame, start.release());
}

}  // namespace qf

extern "C" EMSCRIPTEN_KEEPALIVE const char* qf_page_command(void* page, const char* line) {
  return static_cast<qf::PageGame*>(page)->Command(line).c_str();
}
