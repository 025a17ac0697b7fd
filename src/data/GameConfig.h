#pragma once
// The game's authored numbers and names, read once at start-up from content/config.json: one
// member per service or component. Defaults() holds the same values as the shipped file so a
// missing or broken file still gives a playable game (the caller logs why it fell back).
#include <string>
#include <string_view>

#include "core/Mode.h"
#include "engine/Json.h"
#include "engine/Result.h"

namespace qf {

struct GameConfig {
  // What a new player starts with, and the diamond price of a pack of three of each prop.
  struct InventoryConfig {
    int diamond = 30;
    int flash = 3;
    int sameColor = 3;
    int hammer = 3;
    int flashPrice = 20;
    int sameColorPrice = 20;
    int hammerPrice = 20;
    bool operator==(const InventoryConfig&) const = default;
  };
  struct SettingsConfig {
    Mode initialMode = Mode::Classic;  // the mode each run starts in (written as its integer)
    bool operator==(const SettingsConfig&) const = default;
  };
  struct SoundConfig {
    std::string databaseName = "Effects";  // sound effects
    std::string bgmDatabase = "BGM";       // background music
    bool operator==(const SoundConfig&) const = default;
  };
  struct AttributionConfig {
    // Issued per account and set per build; never written in code or logged.
    std::string devKey;
    bool operator==(const AttributionConfig&) const = default;
  };

  struct TasksConfig {
    int taskNum = 3;  // tasks on offer at once
    bool operator==(const TasksConfig&) const = default;
  };

  // The game service's three boards, by mode (Classic, Rush, Move).
  struct LeaderboardConfig {
    std::string classic = "QFLB_CLASSIC_00001";
    std::string rush = "QFLB_RUSH_00000002";
    std::string move = "QFLB_MOVE_00000003";
    bool operator==(const LeaderboardConfig&) const = default;
  };

  InventoryConfig inventory;
  SettingsConfig settings;
  SoundConfig sound;
  AttributionConfig attribution;
  TasksConfig tasks;
  LeaderboardConfig leaderboard;
  // The board's own values, read by the board code itself; an object.
  Json board = Json::object();
  // The advert units and the offline network's timings, read by the advert code; an object,
  // and one that may be left out (the advert code has its defaults).
  Json advert = Json::object();

  static GameConfig Defaults() { return GameConfig{}; }
  // Every member of the typed sections must be present with its type; counts and prices are
  // never negative; "board" must be an object. Members not known here are ignored.
  static Result<GameConfig> Parse(std::string_view text);
  static Result<GameConfig> Load(const std::string& path);
};

}  // namespace qf
