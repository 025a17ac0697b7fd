#pragma once
// The command line of `quillfall`.
//   quillfall [--mode Classic|Rush|Move] [--size WxH] [--exit-after-frames N]
//   quillfall --script FILE [--mode M] [--size WxH]
//   quillfall --screenshot FILE.png --seconds S [--mode M] [--size WxH] [--script FILE]
//   quillfall --bench frame|startup|memory|all
//   quillfall --icon FILE.png [--size NxN]
#include <string>

#include "core/Mode.h"
#include "engine/Result.h"

namespace qf {

struct Options {
  enum class Run { Window, Screenshot, Bench, Icon, Help };
  Run run = Run::Window;
  Mode mode = Mode::Classic;
  bool modeGiven = false;
  int width = 540, height = 960;  // the window, or the picture (1080 x 1920 unless --size)
  std::string screenshot;
  double seconds = 0;
  std::string script;
  std::string bench;
  std::string icon;  // the launcher icon's file
  // Shows the first frame, reports it on stdout and ends: the startup benchmark runs the game so.
  bool firstFrameExit = false;
  // Ends the window after this many frames have been shown (0: runs until closed), so start-up
  // and short sessions can be timed as whole processes under any video driver.
  long exitAfterFrames = 0;
};

Result<Options> ParseOptions(int argc, const char* const* argv);
const char* UsageText();

}  // namespace qf
