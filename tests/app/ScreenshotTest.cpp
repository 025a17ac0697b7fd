/*
 * Checks how a script and a mode become a shot plan, then runs screenshots from Options to a PNG
 * on disk. PlanShot lifts a leading start command out of the script and leaves the remaining lines
 * to follow it; RunScreenshot is given such a script as a file, and its picture is decoded to
 * confirm the size. A missing script file fails the run, whereas an unknown command in it is only
 * logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Screenshot.h"
#include "AppTestSupport.h"

namespace qf::test {
namespace {

TEST(ScreenshotPlan, TakesAFirstStartCommandAsTheStart) {
  struct Case {
    const char* script;
    // A given mode replaces the script's own: Move with Classic gives Classic. Without one, the
    // script's start is kept as written.
    std::optional<Mode> mode;
    const char* start;
    // Commands left once the start is lifted out. Blank lines do not count, so the script with
    // blank lines before start and settle gives 1.
    std::size_t lines;
  };
  const Case cases[] = {
      {"", std::nullopt, R"({"cmd":"start"})", 0},
      {"", Mode::Rush, R"({"cmd":"start","mode":"Rush"})", 0},
      {"\n  \n{\"cmd\":\"start\",\"prefs\":{\"bestScore\":5}}\n{\"cmd\":\"settle\"}\n", std::nullopt,
       R"({"cmd":"start","prefs":{"bestScore":5}})", 1},
      {"{\"cmd\":\"start\",\"mode\":\"Move\"}\r\n{\"cmd\":\"state\"}\r\n", Mode::Classic,
       R"({"cmd":"start","mode":"Classic"})", 1},
      // A script that does not begin with a start is fed whole after the default start.
      {"{\"cmd\":\"advance\",\"seconds\":1}\n{\"cmd\":\"start\"}\n", std::nullopt, R"({"cmd":"start"})", 2},
      {"not json\n", std::nullopt, R"({"cmd":"start"})", 1},
      {"{\"cmd\":5}\n", std::nullopt, R"({"cmd":"start"})", 1},
  };
  for (const Case& c : cases) {
    const ShotPlan plan = PlanShot(c.script, c.mode);
    EXPECT_EQ(DumpCompact(plan.start), c.start) << c.script;
    EXPECT_EQ(plan.lines.size(), c.lines) << c.script;
  }
}

TEST(Screenshot, WritesAPictureOfTheRequestedSizeShowingTheGame) {
  ASSERT_TRUE(HeadlessSdl());
  const std::string dir = QF_TEST_BINARY_DIR;
  const std::string script = dir + "/shot-script.jsonl";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // RunScreenshot reads it.
  std::ofstream(script) << "{\"cmd\":\"start\",\"prefs\":{\"bestScore\":100}}\n{\"cmd\":\"settle\"}\n{\"cmd\":\"bogus\"}\n";
  Options o;
  o.run = Options::Run::Screenshot;
  o.screenshot = dir + "/shot-test.png";
  o.seconds = 0.5;
  o.script = script;
  o.width = 270;
  o.height = 480;
  std::filesystem::remove(o.screenshot);
  Log log;
  auto written = RunScreenshot(o, log);
  ASSERT_TRUE(written.ok()) << written.error();
  // The bad script line is reported, not fatal.
  bool reported = false;
  // The start is not counted: settle is command 1 and bogus is command 2.
  for (const LogLine& l : log.Lines()) reported |= l.error && l.text.find("script command 2") != std::string::npos;
  EXPECT_TRUE(reported);

  std::ifstream f(o.screenshot, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const DecodedPng png = DecodePng(bytes);
  ASSERT_EQ(png.error, "");
  EXPECT_EQ(png.image.width, 270);
  EXPECT_EQ(png.image.height, 480);
}

TEST(Screenshot, AMissingScriptIsAnError) {
  Options o;
  o.run = Options::Run::Screenshot;
  o.screenshot = std::string(QF_TEST_BINARY_DIR) + "/never.png";
  o.script = std::string(QF_TEST_BINARY_DIR) + "/no-such-script.jsonl";
  Log log;
  EXPECT_FALSE(RunScreenshot(o, log).ok());
  EXPECT_FALSE(std::filesystem::exists(o.screenshot));
}

}  // namespace
}  // namespace qf::test
