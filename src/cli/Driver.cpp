/*
 * Turns a line of JSON text into an action on a running game and a JSON reply, so that a script
 * can play a round and look into it. Handle parses the line and Dispatch picks the method by name;
 * the methods check their members, then run frames, queue pointer events or read state. A driver
 * with a game of its own keeps clock, stores and recorders in a session, and Boot builds an app on
 * top of it, so the app has to go before the session does. An attached driver borrows app,
 * preferences and sounds, has no session, and refuses the commands that need one.
 */
#include "cli/Driver.h"
#include "cli/DriverSession.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "board/Player.h"
#include "data/ContentPath.h"
#include "data/TextFile.h"
#include "board/PowerPool.h"
#include "engine/Camera.h"
#include "input/DragAndDrop.h"
#include "props/PropsManager.h"
#include "engine/DateTime.h"
#include "platform/NamedSounds.h"
#include "platform/SoundTableLoader.h"
#include "board/MoveManager.h"
#include "board/Shape.h"
#include "board/TimerManager.h"
#include "cli/DriverShell.h"
#include "scenes/GameApp.h"
#include "ui/ClassicUiController.h"

namespace qf {

namespace {

constexpr int kFramesPerSecond = kDriverFramesPerSecond;
// A fixed moment, not the machine's date: a start without "now" begins at the same time on each
// run. It has to keep the form that Start's parser accepts.
constexpr const char* kDefaultNow = "12/23/2026 10:00:00";
// Seconds of game time, not of waiting: Settle turns them into a number of frames.
constexpr double kDefaultSettleTimeout = 30.0;
// A driver script can ask for long runs; this bounds one command (about three hours of game).
constexpr double kLongestAdvance = 10800.0;

using cli::Fail;
using cli::Ok;
using cli::OptNumber;
using cli::OptString;

// Rounds to the nearest frame, so a time shorter than half a frame runs none. Callers check the
// range first; with at most 10800 seconds the count stays well within an int.
int SecondsToFrames(double seconds) { return static_cast<int>(std::llround(seconds * kFramesPerSecond)); }

}  // namespace

// No app and no session yet: until a start succeeds, Dispatch answers the game commands with an
// error.
Driver::Driver(AudioOutput* audio) : audio_(audio) {}

// The deleter is built with false, so dropping app_ leaves the game to whoever made it. The store
// and the sounds are kept as bare pointers and must outlive this driver, as must the game.
// session_ stays empty here.
Driver::Driver(GameApp& running, const PreferenceStore& prefs, const NamedSounds& sounds)
    : audio_(nullptr), app_(&running, DriverAppRelease{false}), attachedPrefs_(&prefs), attachedSounds_(&sounds) {}

// The deleter of app_. One pointer type serves both kinds of driver, and the flag decides whether
// letting go of the app also deletes it.
void DriverAppRelease::operator()(GameApp* app) const {
  if (owned) delete app;
}

// Null only while nothing is attached and no start has succeeded. State uses the result without a
// check, which holds because it is reached only with an app present.
const NamedSounds* Driver::sounds() const {
  if (attachedSounds_) return attachedSounds_;
  return session_ ? session_->sounds.get() : nullptr;
}

Driver::~Driver() {
  // The app was given the session's clock, preferences and platform in Boot, so it must be gone
  // before they are. In an attached driver this only forgets the pointer.
  app_.reset();
  session_.reset();
}

// A line that does not parse, or that parses to something other than an object, still gets a Fail
// reply and leaves the game untouched.
std::string Driver::Handle(const std::string& line) {
  auto parsed = ParseJson(line);
  Json reply;
  if (!parsed.ok())
    reply = Fail("malformed JSON: " + parsed.error());
  else if (!parsed.value().is_object())
    reply = Fail("a command is a JSON object");
  else
    reply = Dispatch(parsed.value());
  return DumpCompact(reply);
}

// The order of the checks matters: first the commands an attached driver cannot serve, then start,
// which needs no app, then the guard for a missing app. The methods called below that guard use
// app_ without testing it again.
Json Driver::Dispatch(const Json& cmd) {
  if (!cmd.contains("cmd") || !cmd["cmd"].is_string()) return Fail("missing string member 'cmd'");
  const std::string name = cmd["cmd"].get<std::string>();
  // These make or run a game on the driver's own clock and store; an attached driver has none.
  if (attachedPrefs_ && (name == "start" || name == "restart_app" || name == "quit_app" || name == "set_clock" ||
                         name == "advance" || name == "settle" || name == "drag" || name == "events" ||
                         name == "leaderboard" || name == "ads" || name == "store"))
    return Fail("'" + name + "' needs a game of the driver's own; this one runs in the front end");
  if (name == "start") return Start(cmd);
  // The names here repeat those dispatched below. A new command has to be added to both, or
  // without an app it would be reported as unknown instead of asking for a start. "log" works
  // without an app because the log belongs to the driver.
  if (!app_) {
    if (name == "advance" || name == "settle" || name == "state" || name == "prefs" || name == "restart_app" ||
        name == "events" || name == "drag" || name == "pointer" || name == "tap" || name == "button" ||
        name == "popup" || name == "set_clock" || name == "quit_app" || name == "setting" ||
        name == "leaderboard" || name == "ads" || name == "store" || name == "where")
      return Fail("no app is running: send start first");
    if (name == "log") return LogLines();
    return Fail("unknown command '" + name + "'");
  }
  if (name == "advance") return Advance(cmd);
  if (name == "settle") return Settle(cmd);
  if (name == "state") return State();
  if (name == "prefs") return Prefs();
  if (name == "store") return Store(cmd);
  if (name == "restart_app") return RestartApp();
  if (name == "quit_app") return QuitApp();
  if (name == "log") return LogLines();
  if (name == "events") return Events();
  if (name == "drag") return Drag(cmd);
  if (name == "pointer") return Pointer(cmd);
  if (name == "tap") return Tap(cmd);
  if (name == "button") return Button(cmd);
  if (name == "popup") return PopupInfo(cmd);
  if (name == "set_clock") return SetClock(cmd);
  if (name == "setting") return Setting(cmd);
  if (name == "leaderboard") return Leaderboard(cmd);
  if (name == "ads") return Ads(cmd);
  if (name == "where") return Where(cmd);
  return Fail("unknown command '" + name + "'");
}

// Checks the whole request and fills a local session before it touches the running game. A refused
// start therefore leaves the earlier app and session as they were, and the script can go on with
// them.
Json Driver::Start(const Json& cmd) {
  auto modeName = OptString(cmd, "mode", "Classic");
  if (!modeName.ok()) return Fail(modeName.error());
  const auto mode = ModeFromName(modeName.value());
  if (!mode) return Fail("mode must be Classic, Rush or Move");
  auto nowText = OptString(cmd, "now", kDefaultNow);
  if (!nowText.ok()) return Fail(nowText.error());
  const auto now = ParseDateTime(nowText.value());
  if (!now) return Fail("now must read MM/dd/yyyy HH:mm:ss");
  auto language = OptNumber(cmd, "language", 10);
  if (!language.ok()) return Fail(language.error());
  // The number arrives as a floating-point value: 10 passes, 10.5 does not. The bound keeps the
  // later cast to int within range.
  if (language.value() != std::floor(language.value()) || std::abs(language.value()) > 1e6)
    return Fail("language must be an integer code");
  int width = 1080, height = 1920;
  if (cmd.contains("screen")) {
    const Json& s = cmd["screen"];
    // The sides are read as long long before they are narrowed to int, so 5000000000 is refused
    // and not cut down to some other size.
    if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer() ||
        s[0].get<long long>() < 1 || s[1].get<long long>() < 1 || s[0].get<long long>() > 100000 ||
        s[1].get<long long>() > 100000)
      return Fail("screen must be [width, height] in whole pixels");
    width = s[0].get<int>();
    height = s[1].get<int>();
  }
  if (cmd.contains("prefs") && !cmd["prefs"].is_object()) return Fail("prefs must be an object");
  auto entry = OptString(cmd, "entry", "game");
  if (!entry.ok()) return Fail(entry.error());
  if (entry.value() != "game" && entry.value() != "loader") return Fail("entry must be game or loader");

  auto session = std::make_unique<Session>(*now, static_cast<int>(language.value()), width, height);
  if (cmd.contains("prefs")) {
    // These go into the new session's own store, before the app exists to read it. A value such as
    // true or 3.5 is refused, since a preference here is an integer or a string.
    for (auto it = cmd["prefs"].begin(); it != cmd["prefs"].end(); ++it) {
      const Json& v = it.value();
      if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
        session->prefs.SetInt(it.key(), v.get<int>());
      else if (v.is_string())
        session->prefs.SetString(it.key(), v.get<std::string>());
      else
        return Fail("pref '" + it.key() + "' must be a 32-bit integer or a string");
    }
  }
  // Kept in the session and not just passed on, because Boot reads both again when restart_app or
  // quit_app brings up the next app.
  session->mode = *mode;
  session->loaderEntry = entry.value() == "loader";
  if (cmd.contains("ruleCard")) {
    if (!cmd["ruleCard"].is_boolean()) return Fail("ruleCard must be true or false");
    session->ruleCard = cmd["ruleCard"].get<bool>();
  }
  if (cmd.contains("holdWall")) {
    if (!cmd["holdWall"].is_boolean()) return Fail("holdWall must be true or false");
    if (cmd["holdWall"].get<bool>()) session->clock.HoldWall();
  }
  // The local boards as an earlier run left them: the sign-in and kept scores per mode.
  struct Kept {
    Mode mode;
    std::int64_t score;
    std::int64_t date;
  };
  // The entries wait in this list because the board ids come from the game's config, which is read
  // only once the whole request has passed.
  std::vector<Kept> kept;
  bool signedIn = false;
  if (cmd.contains("boards")) {
    const Json& b = cmd["boards"];
    if (!b.is_object()) return Fail("boards must be an object");
    for (auto it = b.begin(); it != b.end(); ++it) {
      // This key sits beside the mode names, so it is taken out first; ModeFromName would
      // otherwise be asked about it.
      if (it.key() == "signedIn") {
        if (!it.value().is_boolean()) return Fail("boards.signedIn must be true or false");
        signedIn = it.value().get<bool>();
        continue;
      }
      const auto boardMode = ModeFromName(it.key());
      if (!boardMode) return Fail("boards holds signedIn and Classic, Rush or Move, not '" + it.key() + "'");
      if (!it.value().is_array()) return Fail("boards." + it.key() + " must be an array");
      for (const Json& e : it.value()) {
        if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer() || !e.contains("date") ||
            !e["date"].is_string())
          return Fail("a board entry is {\"score\":N,\"date\":\"MM/dd/yyyy HH:mm:ss\"}");
        const auto date = ParseDateTime(e["date"].get<std::string>());
        if (!date) return Fail("a board entry's date must read MM/dd/yyyy HH:mm:ss");
        kept.push_back({*boardMode, e["score"].get<std::int64_t>(), *date});
      }
    }
  }
  // shell.json as shipped, with the members given here in place of its own.
  if (cmd.contains("shell")) {
    const Json& over = cmd["shell"];
    if (!over.is_object()) return Fail("shell must be an object");
    auto text = ReadTextFile(ContentPath("shell.json"));
    if (!text.ok()) return Fail("shell.json: " + text.error());
    auto base = ParseJson(text.value());
    if (!base.ok() || !base.value().is_object()) return Fail("shell.json is not a JSON object");
    Json merged = base.value();
    // The merge is one level deep. A member given as an object replaces the shipped object whole,
    // so the members it leaves out are not filled in from shell.json.
    for (auto it = over.begin(); it != over.end(); ++it) merged[it.key()] = it.value();
    auto parsed = ShellConfig::Parse(DumpCompact(merged));
    if (!parsed.ok()) return Fail("shell: " + parsed.error());
    session->shell = parsed.value();
  }
  // Nothing from here on returns an error. The old app goes now, while the session it was built on
  // still exists, and the drain drops its log lines so that the next "log" begins with this start.
  app_.reset();
  log_.Drain();
  const Content& content = ReadContent();
  session->config = content.config;
  session->leaderboards.SetSignedIn(signedIn);
  for (const Kept& k : kept) {
    const auto& ids = session->config.leaderboard;
    const std::string& id = k.mode == Mode::Classic ? ids.classic : k.mode == Mode::Rush ? ids.rush : ids.move;
    session->leaderboards.Add(id, k.score, k.date);
  }
  // Sound goes to the driver's output if it has one, else to the session's silent one. The
  // recorder then passes what it is given on to these sounds, so that "events" can list them while
  // they play.
  session->sounds = std::make_unique<NamedSounds>(content.soundTable, session->config.sound.bgmDatabase,
                                                  audio_ ? *audio_ : session->silence, log_);
  session->sound.PassOnTo(session->sounds.get());
  // Moving the pointer does not move the Session itself, so the references the sounds hold into it
  // stay good.
  session_ = std::move(session);
  Boot();
  return Ok();
}

const Driver::Content& Driver::ReadContent() {
  // The authored files do not change under a running driver; reading and parsing them again for
  // every start was a sizeable share of a long script. What reading them logged is told again
  // each time, so every start's log reads as it would in a fresh process.
  if (!content_) {
    // A log of its own catches what the loaders report, so that the lines can be stored with the
    // content and repeated for later starts.
    Log reading;
    auto content = std::make_unique<Content>();
    content->config = LoadGameConfig(reading);
    content->soundTable = LoadSoundTable(ContentPath("sounds.json"), reading);
    content->lines = reading.Drain();
    content_ = std::move(content);
    ++contentReads_;
  }
  for (const LogLine& line : content_->lines) line.error ? log_.Error(line.text) : log_.Info(line.text);
  return *content_;
}

// Builds an app on the current session. The callers empty app_ first; the session's clock,
// preferences and recorders carry on from one app to the next.
void Driver::Boot() {
  Session& s = *session_;
  s.prefs.Reload();  // a new process reads what is stored
  app_.reset(new GameApp(s.clock, s.prefs, s.platform, log_, s.config));
  if (s.shell) app_->UseShellConfig(*s.shell);
  // Counts the apps of this session. Events pairs the number with a screen's id, so an id that
  // turns up again in a later app is not taken for the same screen.
  ++s.appsBooted;
  // The advert settings belong to the driver, not to the app or the session, so each new app has
  // to be told them again.
  if (adsSet_) {
    app_->SetOfflineAdverts(adsFill_, adsDelay_);
    app_->SetOfflineAdvertFaults(adsVideosFail_, adsDismiss_);
  }
  // The loader entry stops after the startup step: the mode is not entered here and no round is
  // started.
  if (s.loaderEntry) {
    app_->EnterStartup();
    Frames(1);
    return;
  }
  app_->LoadStartup();
  app_->EnterGame(s.mode);
  // Rush and Move start as if their rule popup had been confirmed.
  if (s.mode != Mode::Classic && !s.ruleCard) app_->StartRound();
  Frames(1);
}

void Driver::Frames(int n) {
  for (int i = 0; i < n; ++i) app_->engine().RunFrame();
}

GameApp& Driver::RequireApp() { return *app_; }

Json Driver::Advance(const Json& cmd) {
  // Asked for separately because OptNumber would fill in 0, and a forgotten member would pass as a
  // run of no frames.
  if (!cmd.contains("seconds")) return Fail("missing member 'seconds'");
  auto seconds = OptNumber(cmd, "seconds", 0);
  if (!seconds.ok()) return Fail(seconds.error());
  if (seconds.value() < 0 || seconds.value() > kLongestAdvance) return Fail("seconds must be between 0 and 10800");
  Frames(SecondsToFrames(seconds.value()));
  return Ok();
}

bool Driver::BoardIdle() {
  const Player* p = app_->game().player;
  // Idle includes the 0.12 s hand-off of a committed move: the board is not done before its turn.
  // Without a board (the loader, the menu) there is nothing to settle.
  if (!p) return true;
  // A pointer event sent but not yet dispatched (a release queued just before "settle") is the
  // player's move still to come: the board is not at rest before it has been handled.
  if (app_->engine().input().HasQueued()) return false;
  return p->IsIdle();
}

// Phase 0 is down, 1 move and 2 up, and is cast straight to PointerPhase, so the two numberings
// must agree. World units become screen pixels through the main camera; with no camera the numbers
// go through unchanged. The event is only queued and takes effect when a frame runs.
void Driver::QueuePointer(int phase, float worldX, float worldY) {
  Engine& e = app_->engine();
  const Camera* cam = e.input().MainCamera();
  const Vec2 screen = cam ? cam->WorldToScreen({worldX, worldY}) : Vec2{worldX, worldY};
  e.input().Queue(PointerEvent{static_cast<PointerPhase>(phase), screen});
}

namespace {
// Frames over which the drag command slides the pointer.
constexpr int kDragFrames = 6;

// Accepts whole numbers from -1000 to 1000. A value written as 3.0 is refused too, as JSON keeps
// it as a floating-point number.
Result<int> ReadIntMember(const Json& cmd, const char* member) {
  if (!cmd.contains(member)) return Result<int>::Fail(std::string("missing member '") + member + "'");
  const Json& v = cmd[member];
  if (!v.is_number_integer() || v.get<long long>() < -1000 || v.get<long long>() > 1000)
    return Result<int>::Fail(std::string("member '") + member + "' must be an integer");
  return Result<int>::Ok(v.get<int>());
}
}  // namespace

// Plays a whole gesture in eight frames: one for the press, six for the slide, one for the
// release. x and y name the block's first cell and its row, and "to" is the column that first cell
// should reach.
Json Driver::Drag(const Json& cmd) {
  auto x = ReadIntMember(cmd, "x");
  auto y = ReadIntMember(cmd, "y");
  auto to = ReadIntMember(cmd, "to");
  for (const auto* r : {&x, &y, &to})
    if (!r->ok()) return Fail(r->error());
  if (!app_->game().player) return Fail("no round is being played");
  const Player& p = *app_->game().player;
  GameObject* target = nullptr;
  for (const auto& row : p.map->children()) {
    // Positions are floats, so they are rounded to the cell they stand for before they are
    // compared with the whole numbers of the command.
    if (RoundHalfEven(row->position().y) != y.value()) continue;
    for (const auto& b : row->children())
      if (b->GetComponent<Shape>() && RoundHalfEven(b->position().x) == x.value()) target = b.get();
  }
  if (!target) return Fail("no block has its first cell at that column and row");
  // The id is taken while the block surely exists. The frames run below may destroy it and leave
  // target dangling, so IsAlive is asked with the id before the pointer is used again. The length
  // is copied out for the same reason.
  const std::uint64_t targetId = target->id();
  const int len = target->GetComponent<Shape>()->len;
  const float startX = static_cast<float>(x.value()) + static_cast<float>(len) / 2.f;
  const float pointerY = static_cast<float>(y.value()) + 0.5f;
  const float shift = static_cast<float>(to.value() - x.value());
  QueuePointer(0, startX, pointerY);
  Frames(1);
  // A block of length 3 at x = 2 dragged to 5 is pressed at 2 + 1.5 = 3.5 with a shift of 3. The
  // six steps go to 4.0, 4.5 and on to 6.5, and the release comes at 6.5 as well.
  for (int i = 1; i <= kDragFrames; ++i) {
    QueuePointer(1, startX + shift * static_cast<float>(i) / kDragFrames, pointerY);
    Frames(1);
  }
  // A control under the pointer may end the round (a popup's Restart) while the drag goes on:
  // the block goes with its scene, and no move is made.
  const Engine& engine = app_->engine();
  const DragAndDrop* drag = engine.IsAlive(targetId) ? target->GetComponent<DragAndDrop>() : nullptr;
  // A hand-off already waiting before the release is not this gesture's doing, so it must not be
  // reported as its move.
  const bool pendingBefore = drag && drag->HandOffPending();
  QueuePointer(2, startX + shift, pointerY);
  Frames(1);
  if (!engine.IsAlive(targetId)) drag = nullptr;
  Json r = Ok();
  // True only if the release itself left a hand-off pending. A drag that moves nothing still gets
  // an Ok reply, with "moved" false, so a script has to look at this member.
  r["moved"] = !pendingBefore && drag && drag->HandOffPending();
  return r;
}

// Queues a single event and runs no frame. With a game of its own, the script has to follow it
// with a command that does, such as advance or settle.
Json Driver::Pointer(const Json& cmd) {
  auto phase = OptString(cmd, "phase", "");
  if (!phase.ok()) return Fail(phase.error());
  int code;
  if (phase.value() == "down")
    code = 0;
  else if (phase.value() == "move")
    code = 1;
  else if (phase.value() == "up")
    code = 2;
  else
    return Fail("phase must be down, move or up");
  // Both must be given: the default of 0 is a real point in the world, and a forgotten coordinate
  // would press there.
  if (!cmd.contains("x") || !cmd.contains("y")) return Fail("missing member 'x' or 'y'");
  auto x = OptNumber(cmd, "x", 0);
  auto y = OptNumber(cmd, "y", 0);
  if (!x.ok()) return Fail(x.error());
  if (!y.ok()) return Fail(y.error());
  // A point far off the board is kept far off, but within what a float and a cell number hold.
  const Vec2 world = SaneWorldPoint(x.value(), y.value());
  QueuePointer(code, world.x, world.y);
  return Ok();
}

// Running out of time is not an error: the reply is Ok with "idle" false. A timeout of 0 runs no
// frame and only asks whether the board is at rest.
Json Driver::Settle(const Json& cmd) {
  auto timeout = OptNumber(cmd, "timeout", kDefaultSettleTimeout);
  if (!timeout.ok()) return Fail(timeout.error());
  if (timeout.value() < 0 || timeout.value() > kLongestAdvance) return Fail("timeout must be between 0 and 10800");
  const int limit = SecondsToFrames(timeout.value());
  int frames = 0;
  while (!BoardIdle() && frames < limit) {
    Frames(1);
    ++frames;
  }
  Json r = Ok();
  // Asked anew, because the loop also ends on the limit, and the last frame allowed may be the one
  // that brought the board to rest.
  r["idle"] = BoardIdle();
  r["seconds"] = static_cast<double>(frames) / kFramesPerSecond;
  return r;
}

Json Driver::State() {
  GameApp& app = RequireApp();
  Json r = Ok();
  // Has to come first: the mode read back from r further down is not set anywhere in this method.
  AddShellState(app, r);
  // Without a board, as in the loader or the menu, the reply ends here and has no "rows", scores
  // or props. A script must not count on those members.
  if (!app.game().player) {
    r["music"] = sounds()->musicPlaying() ? "playing" : "stopped";
    r["advert"] = AdvertState();
    AddScreenState(r);
    return r;
  }
  const Player& p = *app.game().player;

  // The board as the rebuild records it, bottom row first and each row by column.
  std::vector<Player::RowRecords> rows = p.BoardRecords(true);
  // The sort works on this method's own list, so asking for the state does not reorder the board.
  // Being stable, it keeps entries with equal keys in the order they came.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
  Json jrows = Json::array();
  for (Player::RowRecords& row : rows) {
    std::stable_sort(row.blocks.begin(), row.blocks.end(),
                     [](const Blockinfo& a, const Blockinfo& b) { return a.blockx < b.blockx; });
    Json jr = Json::array();
    for (const Blockinfo& b : row.blocks)
      jr.push_back(Json{{"x", b.blockx}, {"len", b.lenth}, {"color", b.color}, {"gift", b.gitfactive}});
    jrows.push_back(std::move(jr));
  }
  r["rows"] = std::move(jrows);
  r["nexrow"] = p.nexrow;

  // Tiles marked for destruction can still be children of the row. Counting them would mix an old
  // preview with the new one.
  std::vector<const GameObject*> tips;
  for (const auto& t : p.TipsRow->children())
    if (!t->destroyRequested()) tips.push_back(t.get());
  std::stable_sort(tips.begin(), tips.end(),
                   [](const GameObject* a, const GameObject* b) { return a->position().x < b->position().x; });
  Json preview = Json::array();
  // A tile's length is read from its horizontal scale, one unit per cell: a scale of 3 gives "len"
  // 3.
  for (const GameObject* t : tips)
    preview.push_back(Json{{"x", RoundHalfEven(t->position().x)}, {"len", RoundHalfEven(t->localScale().x)}});
  r["preview"] = std::move(preview);

  r["totalscore"] = p.totalscore;
  r["level"] = p.level;
  r["cancelLine"] = p.cancelLine;
  r["baselevelscore"] = p.baselevelscore;
  r["MinRows"] = p.MinRows;
  r["movenotcancelblock"] = p.movenotcancelblock;
  r["comboCount"] = p.comboCount;
  r["shapeCount"] = p.shapeCount;
  r["gameOverCount"] = p.gameOverCount;
  r["gameisPlaying"] = p.gameisPlaying;
  r["isGameOver"] = p.isGameOver;
  r["isNeedtutorial"] = p.isNeedtutorial;
  if (p.powerPool) r["power"] = p.powerPool->power;
  // A mode name that is none of the three counts as Classic here, which leaves out both the Move
  // and the Rush members.
  const Mode mode = ModeFromName(r["mode"].get<std::string>()).value_or(Mode::Classic);
  if (mode == Mode::Move && p.moveManager) {
    r["move"] = p.moveManager->move;
    r["moveLimit"] = p.moveManager->moveLimit;
  }
  // Whole seconds, cut toward zero: 59.9 s left reads 59. Once the time is up the clock stands one
  // tick below zero, which also reads 0, so 0 alone does not show that the round has ended.
  if (mode == Mode::Rush && p._timerManager) r["timeLeft"] = p._timerManager->GetTimeLeft();
  if (const PropsManager* pm = app.engine().FindObjectOfType<PropsManager>())
    r["props"] = Json{{"flash", pm->isFlashActivated},
                      {"sameColor", pm->isHunTianLingActivated},
                      {"hammer", pm->isHammerActivated},
                      {"hunTianLingColor", ShapeColorName(pm->_hunTianLingColor)}};
  r["music"] = sounds()->musicPlaying() ? "playing" : "stopped";
  r["advert"] = AdvertState();
  AddScreenState(r);
  return r;
}

// Each value keeps its stored type, integer or string, so the object can be handed back as the
// "prefs" of a later start.
Json Driver::Prefs() {
  Json all = Json::object();
  const PreferenceStore& store = attachedPrefs_ ? *attachedPrefs_ : session_->prefs;
  for (const auto& e : store.All()) {
    if (e.isInt)
      all[e.key] = e.intValue;
    else
      all[e.key] = e.stringValue;
  }
  Json r = Ok();
  r["prefs"] = std::move(all);
  return r;
}

// The switch is set on the session's store, so it stays in force across restart_app until it is
// set again or a new start brings a fresh store.
Json Driver::Store(const Json& cmd) {
  if (!cmd.contains("failing") || !cmd["failing"].is_boolean()) return Fail("store needs failing: true or false");
  session_->prefs.SetFailing(cmd["failing"].get<bool>());
  return Ok();
}

// The old app is gone before the new one is built on the same store, so the two never share it.
// The counts of events already reported stay in the session, and "events" goes on after the last
// one told.
Json Driver::RestartApp() {
  // Like a killed process: nothing is written on the way out, and the clock goes on.
  app_.reset();
  Boot();
  return Ok();
}

Json Driver::QuitApp() {
  // Like the window's close: the board is run to rest and the round stored, then the process
  // ends; the store stays for the next start.
  const GameApp::LeaveOutcome left = app_->Leave();
  app_.reset();
  Boot();
  Json r = Ok();
  r["stored"] = left.stored;
  r["finished"] = left.finished;
  return r;
}

// Draining empties the log, so each line is reported once.
Json Driver::LogLines() {
  Json lines = Json::array();
  for (const auto& l : log_.Drain()) lines.push_back(Json{{"error", l.error}, {"text", l.text}});
  Json r = Ok();
  r["lines"] = std::move(lines);
  return r;
}

// Reports what has happened since the last call. Each list is only read, and a count in the
// session marks how far: with 3 seen and 5 recorded, entries 3 and 4 are sent and the count
// becomes 5.
Json Driver::Events() {
  Session& s = *session_;
  Json sounds = Json::array();
  const auto& played = s.sound.played();
  for (std::size_t i = s.soundsSeen; i < played.size(); ++i) sounds.push_back(played[i].second);
  s.soundsSeen = played.size();
  Json haptics = Json::array();
  const auto& hs = s.haptics.events();
  for (std::size_t i = s.hapticsSeen; i < hs.size(); ++i) haptics.push_back(hs[i]);
  s.hapticsSeen = hs.size();
  Json notices = Json::array();
  if (const ClassicUiController* ui = app_->game().ui) {
    // Each round has a game screen of its own, whose notices start again from none.
    const std::pair<std::uint64_t, std::uint64_t> owner{s.appsBooted, ui->id()};
    // Without this, a count of 4 from the last round would hide the first four notices of the new
    // screen.
    if (owner != s.noticesOwner) s.noticesSeen = 0;
    s.noticesOwner = owner;
    for (std::size_t i = s.noticesSeen; i < ui->notices.size(); ++i) notices.push_back(ui->notices[i]);
    s.noticesSeen = ui->notices.size();
  }
  Json analytics = Json::array();
  const auto& logged = s.attribution.events();
  for (std::size_t i = s.analyticsSeen; i < logged.size(); ++i) analytics.push_back(logged[i].name);
  s.analyticsSeen = logged.size();
  Json urls = Json::array();
  const auto& opened = s.urls.opened();
  for (std::size_t i = s.urlsSeen; i < opened.size(); ++i) urls.push_back(opened[i]);
  s.urlsSeen = opened.size();
  Json r = Ok();
  r["sounds"] = std::move(sounds);
  r["haptics"] = std::move(haptics);
  r["notices"] = std::move(notices);
  r["analytics"] = std::move(analytics);
  // A running total for the session, unlike the lists around it, which hold only what is new.
  r["analyticsStarts"] = s.analytics.starts;
  r["urls"] = std::move(urls);
  // A mixer with no volume to report gives null, which a script can tell apart from a level of 0.
  auto volume = [&](const char* mixer) {
    const auto db = s.sounds->MixerVolume(mixer);
    return db ? Json(*db) : Json(nullptr);
  };
  r["mixers"] = Json{{"effects", volume(kEffectsMixer)}, {"music", volume(kBgmMixer)}};
  return r;
}

Json Driver::Setting(const Json& cmd) {
  auto name = OptString(cmd, "name", "");
  if (!name.ok()) return Fail(name.error());
  // There is no default for "on": a command that leaves it out is refused and not taken as a wish
  // to switch off.
  if (!cmd.contains("on") || !cmd["on"].is_boolean()) return Fail("member 'on' must be true or false");
  const bool on = cmd["on"].get<bool>();
  Settings& settings = *app_->registry().settings;
  // As the settings toggles do it: the switch acts at once and is saved.
  if (name.value() == "turnOnBgm") {
    on ? settings.UnMuteBgm() : settings.MuteBgm();
  } else if (name.value() == "turnOnSoundEffects") {
    on ? settings.UnMuteAudioEffects() : settings.MuteAudioEffects();
  } else if (name.value() == "turnOnVibration") {
    // This switch is set as a plain field, so UpdateSettings has to follow the assignment; the
    // other two go through their own mute calls.
    settings.turnOnVibration = on;
    settings.UpdateSettings();
  } else {
    return Fail("name must be turnOnBgm, turnOnSoundEffects or turnOnVibration");
  }
  return Ok();
}

}  // namespace qf
