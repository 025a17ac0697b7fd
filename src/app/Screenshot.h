#pragma once
// `quillfall --screenshot`: the game on simulated time (the headless driver's 60 fps clock and
// in-memory store), optionally fed a quillfall-cli script, painted by the software renderer
// into a PNG. No display is needed.
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Result.h"

namespace qf {

struct ShotPlan {
  Json start;                      // the driver's start command
  std::vector<std::string> lines;  // the rest of the script, in order
};

// A first non-blank line that is a "start" command becomes the start (its mode replaced by
// `mode` when one is given); otherwise the run starts like {"cmd":"start"} in `mode` and every
// line is fed after it.
ShotPlan PlanShot(const std::string& scriptText, std::optional<Mode> mode);

// Runs the plan and the extra seconds and writes the picture. Replies that report an error
// are logged with their line number and the run goes on, as the driver itself does.
Result<bool> RunScreenshot(const Options& options, Log& log);

}  // namespace qf
