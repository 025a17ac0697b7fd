/*
 * Turns the command line into an Options value or a single error message. ParseOptions walks the
 * arguments once, handing numbers and sizes to small parsers that accept only complete, in-range
 * text, and notes which options were given. After the walk it fills in defaults that depend on the
 * kind of run and refuses combinations that do not belong together, so an option may come before
 * or after the one it depends on.
 */
#include "app/Options.h"

#include <cstdlib>
#include <string_view>

namespace qf {

namespace {

// The headless driver runs at most this long in one go.
constexpr double kLongestShot = 10800;
constexpr int kLargestSide = 8192;
constexpr long kMostFrames = 100'000'000;

// Both sides must be plain digits around one 'x', so signs, spaces and a second 'x' fail. The
// outputs are written before the range check and may hold refused numbers after a false return.
bool ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != x && (text[i] < '0' || text[i] > '9')) return false;
  // Five digits a side keep atoi well inside int: 99999 converts and is then refused by the size
  // limit.
  if (x > 5 || text.size() - x - 1 > 5) return false;
  w = std::atoi(text.substr(0, x).c_str());
  h = std::atoi(text.substr(x + 1).c_str());
  return w >= 1 && h >= 1 && w <= kLargestSide && h <= kLargestSide;
}

bool ParseSeconds(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be consumed: for "12s" strtod stops at the s and the text is refused.
  if (end != text.c_str() + text.size()) return false;
  // Written as a negation so that NaN, which strtod accepts and which fails both comparisons, is
  // refused too.
  if (!(v >= 0 && v <= kLongestShot)) return false;
  out = v;
  return true;
}

bool ParseCount(const std::string& text, long& out) {
  // Nine digits reach at most 999999999, which fits even a 32-bit long, so atol cannot overflow
  // before the range check.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const long v = std::atol(text.c_str());
  if (v < 1 || v > kMostFrames) return false;
  out = v;
  return true;
}

}  // namespace

Result<Options> ParseOptions(int argc, const char* const* argv) {
  using R = Result<Options>;
  Options o;
  bool sizeGiven = false, secondsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it again as an
    // option. It is taken whatever it looks like: --script --bench names a file called --bench.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.run = Options::Run::Help;
      // Later arguments and the combination checks below are not looked at once help is asked for.
      return R::Ok(o);
    } else if (arg == "--mode") {
      if (!value(v)) return R::Fail("--mode needs Classic, Rush or Move");
      const auto m = ModeFromName(v);
      if (!m) return R::Fail("--mode must be Classic, Rush or Move, not '" + v + "'");
      o.mode = *m;
      o.modeGiven = true;
    } else if (arg == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height)) return R::Fail("--size needs WIDTHxHEIGHT, e.g. 540x960");
      sizeGiven = true;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return R::Fail("--screenshot needs a file name");
      o.run = Options::Run::Screenshot;
    } else if (arg == "--seconds") {
      if (!value(v) || !ParseSeconds(v, o.seconds)) return R::Fail("--seconds needs a number from 0 to 10800");
      secondsGiven = true;
    } else if (arg == "--script") {
      if (!value(o.script) || o.script.empty()) return R::Fail("--script needs a file name");
    } else if (arg == "--bench") {
      if (!value(o.bench) || (o.bench != "frame" && o.bench != "startup" && o.bench != "memory" && o.bench != "all"))
        return R::Fail("--bench needs frame, startup, memory or all");
      o.run = Options::Run::Bench;
    } else if (arg == "--icon") {
      if (!value(o.icon) || o.icon.empty()) return R::Fail("--icon needs a file name");
      o.run = Options::Run::Icon;
    } else if (arg == "--exit-after-frames") {
      if (!value(v) || !ParseCount(v, o.exitAfterFrames))
        return R::Fail("--exit-after-frames needs a whole number of frames from 1 to 100000000");
    } else if (arg == "--first-frame-exit") {
      o.firstFrameExit = true;
    } else {
      return R::Fail("unknown argument '" + std::string(arg) + "'");
    }
  }
  if (o.run == Options::Run::Screenshot) {
    if (!secondsGiven) return R::Fail("--screenshot needs --seconds");
    // Testing the flag rather than the size keeps an explicit --size 540x960 from being replaced.
    if (!sizeGiven) o.width = 1080, o.height = 1920;
  } else {
    if (secondsGiven) return R::Fail("--seconds belongs to --screenshot");
    if (!o.script.empty() && (o.run != Options::Run::Window || o.firstFrameExit))
      return R::Fail("--script belongs to --screenshot or to a window run");
  }
  if (o.run == Options::Run::Icon) {
    if (!sizeGiven) o.width = o.height = 256;
    if (o.width != o.height) return R::Fail("--icon needs a square --size");
    // For an icon run --seconds and --script were already refused above, and --exit-after-frames
    // is refused below.
    if (o.modeGiven || o.firstFrameExit) return R::Fail("--icon takes only --size");
  }
  // A parsed count is at least 1, so a value above zero also means the option was given.
  if (o.run != Options::Run::Window && o.exitAfterFrames > 0)
    return R::Fail("--exit-after-frames belongs to the window");
  if (o.run == Options::Run::Bench && (o.modeGiven || sizeGiven || o.firstFrameExit))
    return R::Fail("--bench takes no other options");
  return R::Ok(o);
}

const char* UsageText() {
  return "usage:\n"
         "  quillfall [--mode Classic|Rush|Move] [--size WxH] [--exit-after-frames N]\n"
         "      play in a window (default 540x960); with N, end after N frames have been shown\n"
         "  quillfall --script FILE [--mode M] [--size WxH]\n"
         "      play the quillfall-cli commands of FILE in a window with sound, each advance\n"
         "      in real time, printing the replies; ends with the script\n"
         "  quillfall --screenshot FILE.png --seconds S [--mode M] [--size WxH] [--script FILE]\n"
         "      run S simulated seconds without a display (after the quillfall-cli commands of\n"
         "      FILE, if given) and write the last frame as a PNG (default 1080x1920)\n"
         "  quillfall --bench frame|startup|memory|all\n"
         "      measure frame cost, start-up time and peak memory\n"
         "  quillfall --icon FILE.png [--size NxN]\n"
         "      draw the launcher icon (default 256x256)\n";
}

}  // namespace qf
