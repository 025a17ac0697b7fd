#pragma once
// The authored numbers of the start-up scene, the menu and the settings screens, read from
// content/shell.json: the loader's pacing, the unlock prices, the contact and privacy
// addresses and the app market page. Defaults() equals the shipped file, so a missing or
// broken file still gives a working menu (the caller logs why it fell back).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace qf {

struct ShellConfig {
  // The loader: one spinner step, its angle, one dot step, and the wait before the menu.
  double timeStep = 0.08;
  double onStepAngle = 30;
  double loadingTextInterval = 0.25;
  double waitSecs = 0.6;
  // Coins to unlock a mode; the lock shakes once the player holds that many.
  int rushPrice = 30000;
  int movePrice = 100000;
  std::string supportEmail = "support@quillfall.example";
  std::string privacyUrl = "https://quillfall.example/privacy";
  std::string marketUrl = "https://quillfall.example/rate";

  // One line per link that was dropped at load (see Parse), for the caller to log.
  std::vector<std::string> problems;

  static ShellConfig Defaults() { return ShellConfig{}; }
  // Every member must be present with its type; durations are positive and at most a minute,
  // prices are positive, addresses are not empty. The links are checked here, once: one that is
  // not an https:, mailto: or market: address, or holds a control character, is dropped (left
  // empty, so its control does nothing) with a line in `problems`; the rest stays.
  static Result<ShellConfig> Parse(std::string_view text);
  static Result<ShellConfig> Load(const std::string& path);
};

// A link the device may be asked to open: an https:, mailto: or market: address (the scheme in
// any case) with no control character anywhere in it.
bool IsAllowedLink(std::string_view url);

}  // namespace qf
