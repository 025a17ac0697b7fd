// Nothing in the game reads a real clock or an unseeded random source: the same script from the
// same "now" gives the same transcript, in-process and through the quillfall-cli program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Builds the commands as one list whose positions matter: the tests below read reply 3, the state
// after the first settle, and reply 15, the state of the Rush round after seven seconds, and
// expect the last command to be refused. A command added or removed before those places means
// changing the indices too. Only the start commands carry the "now" passed in.
std::vector<std::string> Script(const std::string& now) {
  const std::string saved = SavedRoundText(
      640, 25, 1, 2, {{"1", {{1, 2, "Red"}, {5, 1, "Flash"}}}, {"0", {{0, 3, "Blue", true}, {4, 3, "Green"}}}});
  Json savedPrefs = Json{{"bestScore", 100}, {"classicProgress", saved}};
  return {
      DumpCompact(Json{{"cmd", "start"}, {"now", now}, {"prefs", Json{{"bestScore", 100}}}}),
      R"({"cmd":"state"})",
      R"({"cmd":"settle"})",
      R"({"cmd":"state"})",
      R"({"cmd":"events"})",
      R"({"cmd":"advance","seconds":2.5})",
      R"({"cmd":"state"})",
      R"({"cmd":"restart_app"})",
      R"({"cmd":"settle"})",
      R"({"cmd":"state"})",
      R"({"cmd":"prefs"})",
      R"({"cmd":"log"})",
      DumpCompact(Json{{"cmd", "start"}, {"mode", "Rush"}, {"now", now}, {"prefs", Json{{"bestScore", 100}}}}),
      R"({"cmd":"settle"})",
      R"({"cmd":"advance","seconds":7})",
      R"({"cmd":"state"})",
      DumpCompact(Json{{"cmd", "start"}, {"mode", "Move"}, {"now", now}, {"prefs", savedPrefs}}),
      R"({"cmd":"state"})",
      R"({"cmd":"settle"})",
      DumpCompact(Json{{"cmd", "start"}, {"now", now}}),
      R"({"cmd":"settle","timeout":5})",
      R"({"cmd":"state"})",
      R"({"cmd":"events"})",
      R"({"cmd":"prefs"})",
      R"({"cmd":"bogus"})",
  };
}

// Each run gets a Driver of its own, so nothing carries over from an earlier run, and gives
// exactly one reply per command, in order.
std::vector<std::string> RunInProcess(const std::vector<std::string>& script) {
  Driver d;
  std::vector<std::string> replies;
  for (const std::string& line : script) replies.push_back(d.Handle(line));
  return replies;
}

TEST(Determinism, TheSameScriptFromTheSameNowGivesTheSameTranscript) {
  const auto script = Script("12/23/2026 10:00:00");
  const auto first = RunInProcess(script);
  const auto second = RunInProcess(script);
  ASSERT_EQ(first.size(), script.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "command " << i << ": " << script[i];
  // The script exercises the board: rows were drawn and the Rush clock ran.
  EXPECT_NE(first[3].find("\"rows\":[["), std::string::npos) << first[3];
  EXPECT_NE(first[15].find("\"timeLeft\":"), std::string::npos) << first[15];
  EXPECT_NE(first.back().find("\"ok\":false"), std::string::npos);
}

TEST(Determinism, AnotherNowDrawsOtherRows) {
  const auto a = RunInProcess(Script("12/23/2026 10:00:00"));
  // One second's difference must be enough to change the rows, which are compared in the state
  // after the first settle.
  const auto b = RunInProcess(Script("12/23/2026 10:00:01"));
  EXPECT_NE(a[3], b[3]) << "the rows do not depend on the clock they are seeded from";
}

#ifdef QF_CLI_BINARY
TEST(Determinism, TheProgramAnswersAsTheDriverDoesWithBlankAndCrLfLinesIgnored) {
  const auto script = Script("12/23/2026 10:00:00");
  const auto expected = RunInProcess(script);
  // The process id keeps test processes running at the same time from writing over each other's
  // script.
  const std::filesystem::path input =
      std::filesystem::temp_directory_path() / ("qf-cli-script-" + std::to_string(getpid()) + ".txt");
  {
    // Binary mode keeps the line endings as they are written below, with no translation.
    std::ofstream out(input, std::ios::binary);
    for (std::size_t i = 0; i < script.size(); ++i) {
      // Commands at even positions end in LF and those at odd positions in CRLF, so both endings
      // are read in one run.
      out << script[i] << (i % 2 ? "\r\n" : "\n");
      // After commands 0, 5, 10, 15 and 20 come an empty line and one of blanks and a tab. A reply
      // to either would put the output out of step with the expected list.
      if (i % 5 == 0) out << "\n  \t\n";
    }
  }
  const std::string command = std::string("\"") + QF_CLI_BINARY + "\" < \"" + input.string() + "\"";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // Waits for the program to end, so its input file is removed only after that. Zero means a
  // normal exit with code 0.
  const int status = pclose(pipe);
  std::filesystem::remove(input);
  EXPECT_EQ(status, 0);
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = output.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(output.substr(from, at - from));
  // The loop leaves "from" just past the last newline. With "a\nb" it would stop at 2 while the
  // size is 3, which shows a last line left unended.
  EXPECT_EQ(from, output.size()) << "every reply ends with a newline";
  EXPECT_EQ(lines, expected);
}
#endif

}  // namespace
}  // namespace qf::test
