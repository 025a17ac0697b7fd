/*
 * Feeds command lines to ParseOptions and checks which are accepted, and with what values, and
 * which are refused. A small helper builds the argument array, so that each case is just a list of
 * words. The accepted cases also pin down the defaults, which depend on the kind of run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace qf::test {
namespace {

Result<Options> Parse(std::vector<std::string> args) {
  // The program name takes the first place, as in a real argv. It is inserted before the pointers
  // are collected, because inserting may move the strings and leave earlier pointers dangling.
  // They stay valid for the call, as args lives until the return.
  args.insert(args.begin(), "quillfall");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, ReadsEveryWayOfStartingTheGame) {
  struct Case {
    std::vector<std::string> args;
    Options::Run run;
    Mode mode;
    int w, h;
    double seconds;
  };
  // The default size follows the run: 540 by 960 for a window, 1080 by 1920 for a screenshot and
  // 256 by 256 for an icon, with --size overriding it. The second screenshot row puts --seconds
  // first to show that order does not matter.
  const Case cases[] = {
      {{}, Options::Run::Window, Mode::Classic, 540, 960, 0},
      {{"--mode", "Rush"}, Options::Run::Window, Mode::Rush, 540, 960, 0},
      {{"--mode", "Move", "--size", "720x1280"}, Options::Run::Window, Mode::Move, 720, 1280, 0},
      {{"--screenshot", "a.png", "--seconds", "2.5"}, Options::Run::Screenshot, Mode::Classic, 1080, 1920, 2.5},
      {{"--seconds", "0", "--screenshot", "a.png", "--size", "1920x1080", "--mode", "Rush"},
       Options::Run::Screenshot, Mode::Rush, 1920, 1080, 0},
      {{"--bench", "frame"}, Options::Run::Bench, Mode::Classic, 540, 960, 0},
      {{"--help"}, Options::Run::Help, Mode::Classic, 540, 960, 0},
      {{"--icon", "i.png"}, Options::Run::Icon, Mode::Classic, 256, 256, 0},
      {{"--icon", "i.png", "--size", "48x48"}, Options::Run::Icon, Mode::Classic, 48, 48, 0},
  };
  for (const Case& c : cases) {
    auto o = Parse(c.args);
    // This must stop the test on failure, since value() is read right after it.
    ASSERT_TRUE(o.ok()) << o.error();
    EXPECT_EQ(o.value().run, c.run);
    EXPECT_EQ(o.value().mode, c.mode);
    EXPECT_EQ(o.value().width, c.w);
    EXPECT_EQ(o.value().height, c.h);
    EXPECT_DOUBLE_EQ(o.value().seconds, c.seconds);
  }
  auto scripted = Parse({"--screenshot", "b.png", "--seconds", "1", "--script", "s.jsonl"});
  ASSERT_TRUE(scripted.ok());
  EXPECT_EQ(scripted.value().script, "s.jsonl");
  EXPECT_EQ(scripted.value().screenshot, "b.png");
  // The mode reads Classic whether it was asked for or not; modeGiven tells the two apart.
  EXPECT_FALSE(scripted.value().modeGiven);
  // Without --screenshot the script is played in a window, in real time and with sound.
  auto played = Parse({"--script", "s.jsonl", "--mode", "Rush"});
  ASSERT_TRUE(played.ok());
  EXPECT_EQ(played.value().run, Options::Run::Window);
  EXPECT_EQ(played.value().script, "s.jsonl");
  auto counted = Parse({"--exit-after-frames", "120", "--mode", "Rush"});
  ASSERT_TRUE(counted.ok()) << counted.error();
  // A frame limit leaves the run a plain window, and 0 stands for no limit.
  EXPECT_EQ(counted.value().exitAfterFrames, 120);
  EXPECT_EQ(counted.value().run, Options::Run::Window);
  EXPECT_EQ(Parse({}).value().exitAfterFrames, 0) << "without the option the window runs until closed";
}

TEST(Options, RefusesWhatItCannotDo) {
  // The rows cover missing values, malformed or out-of-range numbers, unknown names and options
  // that do not go together. Icons must be square, mode names are case-sensitive, and --screenshot
  // and --seconds each need the other.
  const std::vector<std::vector<std::string>> bad = {
      {"--icon"},
      {"--icon", "i.png", "--size", "48x64"},
      {"--icon", "i.png", "--mode", "Rush"},
      {"--mode"},
      {"--mode", "classic"},
      {"--size", "540"},
      {"--size", "0x960"},
      {"--size", "-5x960"},
      {"--size", "99999x960"},
      {"--size", "540x960x3"},
      {"--screenshot", "a.png"},
      {"--screenshot", "a.png", "--seconds", "-1"},
      {"--screenshot", "a.png", "--seconds", "20000"},
      {"--screenshot", "a.png", "--seconds", "1s"},
      {"--seconds", "3"},
      {"--script", "s.jsonl", "--first-frame-exit"},
      {"--bench", "frame", "--script", "s.jsonl"},
      {"--bench", "everything"},
      {"--bench", "frame", "--mode", "Rush"},
      {"--fullscreen"},
      {"--exit-after-frames"},
      {"--exit-after-frames", "0"},
      {"--exit-after-frames", "-3"},
      {"--exit-after-frames", "2.5"},
      {"--exit-after-frames", "1000000000"},
      {"--exit-after-frames", "5", "--bench", "frame"},
      {"--exit-after-frames", "5", "--screenshot", "a.png", "--seconds", "1"},
  };
  for (const auto& args : bad) {
    // The words are joined so that a failure names the command line that was wrongly accepted.
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_FALSE(Parse(args).ok()) << joined;
  }
}

}  // namespace
}  // namespace qf::test
