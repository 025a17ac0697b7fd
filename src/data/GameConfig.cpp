/*
 * Builds a GameConfig from JSON text, or returns one error that says what is wrong and where. Load
 * reads the file and hands its text to Parse, which fills the typed sections through one
 * SectionReader each and then copies "board" and "advert" as raw objects. Values are written into
 * a local config that is returned only when every check has passed, so a caller never receives a
 * half-filled one.
 */
#include "data/GameConfig.h"

#include <fmt/format.h>

#include "data/TextFile.h"

namespace qf {
namespace {

// Reads "section.member" of `root` into the fields; the first problem is kept as the error.
class SectionReader {
 public:
  // A missing or wrongly typed section leaves obj_ null, so the reads that follow do nothing and
  // the error waits in error().
  SectionReader(const Json& root, const char* section) : name_(section) {
    const auto it = root.find(section);
    if (it == root.end()) {
      Fail(fmt::format("section \"{}\" is missing", section));
    } else if (!it->is_object()) {
      Fail(fmt::format("section \"{}\" is not an object", section));
    } else {
      // Points into the caller's document, which must outlive the reader; in Parse, `parsed` owns
      // it until the end.
      obj_ = &*it;
    }
  }

  void Count(const char* member, int& out) {
    if (!obj_) return;
    auto v = ReadInt(*obj_, member);
    if (!v.ok()) return Fail(v.error());
    // Zero is accepted, so a price or starting count may be 0.
    if (v.value() < 0) return Fail(fmt::format("member \"{}\" ({}) is negative", member, v.value()));
    out = v.value();
  }

  void Text(const char* member, std::string& out) {
    if (!obj_) return;
    auto v = ReadString(*obj_, member);
    if (!v.ok()) return Fail(v.error());
    out = std::move(v.value());
  }

  void ModeValue(const char* member, Mode& out) {
    if (!obj_) return;
    auto v = ReadInt(*obj_, member);
    if (!v.ok()) return Fail(v.error());
    // Checked before the cast, so that no integer outside Classic ... Move becomes a Mode.
    if (v.value() < static_cast<int>(Mode::Classic) || v.value() > static_cast<int>(Mode::Move))
      return Fail(fmt::format("member \"{}\" ({}) is not a mode (0, 1 or 2)", member, v.value()));
    out = static_cast<Mode>(v.value());
  }

  const std::string& error() const { return error_; }

 private:
  void Fail(std::string why) {
    // Gives, for example: config: member "flash" (-1) is negative (in "inventory").
    if (error_.empty()) error_ = fmt::format("config: {} (in \"{}\")", why, name_);
    // Clearing obj_ turns the section's remaining reads into no-ops, so fields after the first bad
    // member keep their defaults.
    obj_ = nullptr;
  }

  const char* name_;
  const Json* obj_ = nullptr;
  std::string error_;
};

}  // namespace

Result<GameConfig> GameConfig::Parse(std::string_view text) {
  auto parsed = ParseJson(text);
  if (!parsed.ok()) return Result<GameConfig>::Fail(fmt::format("config: not JSON: {}", parsed.error()));
  const Json& root = parsed.value();
  if (!root.is_object()) return Result<GameConfig>::Fail("config: the top level is not an object");

  GameConfig config;

  SectionReader inv(root, "inventory");
  inv.Count("diamond", config.inventory.diamond);
  inv.Count("flash", config.inventory.flash);
  inv.Count("sameColor", config.inventory.sameColor);
  inv.Count("hammer", config.inventory.hammer);
  inv.Count("flashPrice", config.inventory.flashPrice);
  inv.Count("sameColorPrice", config.inventory.sameColorPrice);
  inv.Count("hammerPrice", config.inventory.hammerPrice);

  SectionReader settings(root, "settings");
  settings.ModeValue("initialMode", config.settings.initialMode);

  SectionReader sound(root, "sound");
  sound.Text("databaseName", config.sound.databaseName);
  sound.Text("bgmDatabase", config.sound.bgmDatabase);

  SectionReader attribution(root, "attribution");
  attribution.Text("devKey", config.attribution.devKey);

  SectionReader tasks(root, "tasks");
  tasks.Count("taskNum", config.tasks.taskNum);

  SectionReader boards(root, "leaderboard");
  boards.Text("classic", config.leaderboard.classic);
  boards.Text("rush", config.leaderboard.rush);
  boards.Text("move", config.leaderboard.move);

  // Each reader holds its own error, so they are checked together after all the reads. With
  // several bad sections, the first in this list is the one reported. A new section must be added
  // here too, or its errors go unnoticed.
  for (const SectionReader* section : {&inv, &settings, &sound, &attribution, &tasks, &boards})
    if (!section->error().empty()) return Result<GameConfig>::Fail(section->error());

  const auto board = root.find("board");
  if (board == root.end()) return Result<GameConfig>::Fail("config: section \"board\" is missing");
  if (!board->is_object()) return Result<GameConfig>::Fail("config: section \"board\" is not an object");
  config.board = *board;

  const auto advert = root.find("advert");
  // An absent "advert" keeps the empty object from the default, but one that is present with
  // another type is an error.
  if (advert != root.end()) {
    if (!advert->is_object()) return Result<GameConfig>::Fail("config: section \"advert\" is not an object");
    config.advert = *advert;
  }

  return Result<GameConfig>::Ok(std::move(config));
}

Result<GameConfig> GameConfig::Load(const std::string& path) {
  auto text = ReadTextFile(path);
  if (!text.ok()) return Result<GameConfig>::Fail(fmt::format("config: {}", text.error()));
  auto config = Parse(text.value());
  // Parse knows only the text, so the path is added here to show which file was at fault.
  if (!config.ok()) return Result<GameConfig>::Fail(fmt::format("{} [{}]", config.error(), path));
  return config;
}

}  // namespace qf
