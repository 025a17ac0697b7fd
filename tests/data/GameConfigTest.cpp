// The configuration file: the shipped file and Defaults() agree, a valid file is read member by
// member, and every kind of damage is an error value instead of a half-read configuration.
#include <gtest/gtest.h>

#include <string>

#include "ServicesFixture.h"
#include "data/ContentPath.h"
#include "data/GameConfig.h"

namespace qf::test {
namespace {

TEST(GameConfig, ShippedFileHoldsTheSameValuesAsDefaults) {
  auto shipped = GameConfig::Load(ContentPath("config.json"));
  // Reading on makes sense only after a successful load, so this is an assert that stops the test
  // and prints the reason.
  ASSERT_TRUE(shipped.ok()) << shipped.error();
  const GameConfig defaults = GameConfig::Defaults();
  EXPECT_EQ(shipped.value().inventory, defaults.inventory);
  EXPECT_EQ(shipped.value().settings, defaults.settings);
  EXPECT_EQ(shipped.value().sound, defaults.sound);
  EXPECT_EQ(shipped.value().attribution, defaults.attribution);
  EXPECT_EQ(shipped.value().tasks, defaults.tasks);
  EXPECT_EQ(shipped.value().leaderboard, defaults.leaderboard);
  // The ids are checked on the defaults; the comparison above has already shown that the shipped
  // ones are equal.
  for (const std::string* id : {&defaults.leaderboard.classic, &defaults.leaderboard.rush, &defaults.leaderboard.move})
    EXPECT_EQ(id->size(), 18u) << *id << ": the service issues 18-character ids";
  EXPECT_TRUE(shipped.value().attribution.devKey.empty()) << "the key is set per build, never shipped";
  // The board section is checked for its kind only, not compared: the defaults hold an empty
  // object, while the file may carry content of its own.
  EXPECT_TRUE(shipped.value().board.is_object());
}

TEST(GameConfig, DefaultsAreTheAuthoredStartingValues) {
  const GameConfig d = GameConfig::Defaults();
  // The order is diamonds, then the counts of flash, sameColor and hammer, then their three prices
  // in the same order.
  EXPECT_EQ(d.inventory, (GameConfig::InventoryConfig{30, 3, 3, 3, 20, 20, 20}));
  EXPECT_EQ(d.settings.initialMode, Mode::Classic);
  EXPECT_EQ(d.sound.databaseName, "Effects");
  EXPECT_EQ(d.sound.bgmDatabase, "BGM");
  EXPECT_EQ(d.board, Json::object());
}

// A complete configuration whose seven inventory numbers all differ, so that two swapped members
// would show. The members "notes" and "later" are unknown to the reader and must be ignored. The
// cases below search for pieces of this text, so a change of spacing or spelling here has to be
// repeated there.
constexpr const char* kValid = R"({
  "inventory": {"diamond": 1, "flash": 2, "sameColor": 3, "hammer": 4,
                "flashPrice": 5, "sameColorPrice": 6, "hammerPrice": 7, "notes": "ignored"},
  "settings": {"initialMode": 2},
  "sound": {"databaseName": "Sfx", "bgmDatabase": "Music"},
  "attribution": {"devKey": "k3yK3yk3yK3yk3yK3yk3yK"},
  "tasks": {"taskNum": 5},
  "leaderboard": {"classic": "c", "rush": "r", "move": "m"},
  "board": {"rows": 10, "theme": "ink"},
  "later": {}
})";

TEST(GameConfig, EveryValueIsReadFromTheFile) {
  auto c = GameConfig::Parse(kValid);
  ASSERT_TRUE(c.ok()) << c.error();
  EXPECT_EQ(c.value().inventory, (GameConfig::InventoryConfig{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(c.value().settings.initialMode, Mode::Move);
  EXPECT_EQ(c.value().sound.databaseName, "Sfx");
  EXPECT_EQ(c.value().sound.bgmDatabase, "Music");
  EXPECT_EQ(c.value().attribution.devKey, "k3yK3yk3yK3yk3yK3yk3yK");
  EXPECT_EQ(c.value().tasks.taskNum, 5);
  EXPECT_EQ(c.value().leaderboard, (GameConfig::LeaderboardConfig{"c", "r", "m"}));
  EXPECT_EQ(DumpCompact(c.value().board), R"({"rows":10,"theme":"ink"})") << "kept whole, in order";
}

// One way to damage the valid text: a piece of it, its replacement, and a part of the message the
// reader must give.
struct BrokenCase {
  const char* name;
  std::string from;  // replaced in kValid ...
  std::string to;    // ... by this
  const char* reason;
};

class GameConfigBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(GameConfigBroken, IsAnErrorThatSaysWhy) {
  const BrokenCase& c = GetParam();
  std::string text = kValid;
  const auto at = text.find(c.from);
  // If the piece is not in the text, the case would test nothing, so it stops here with the piece
  // shown. Without this, replace would throw for a position outside the string.
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, c.from.size(), c.to);
  auto r = GameConfig::Parse(text);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
}

// Where a member is removed, its trailing comma goes too, so the text stays valid JSON and the
// error comes from the missing member. NotJson does the opposite: one brace fewer leaves the outer
// object open. The limits are covered from outside: 3000000000 is above the int32 maximum, and -1
// and 3 lie on either side of the modes 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameConfigBroken,
    ::testing::Values(
        BrokenCase{"NotJson", R"("later": {})", R"("later": {)", "not JSON"},
        BrokenCase{"MissingSection", R"("settings": {"initialMode": 2},)", "", "\"settings\" is missing"},
        BrokenCase{"SectionNotObject", R"("sound": {"databaseName": "Sfx", "bgmDatabase": "Music"})", R"("sound": [])",
                   "\"sound\" is not an object"},
        BrokenCase{"MissingMember", R"("hammer": 4,)", "", "\"hammer\" is missing"},
        BrokenCase{"TextForANumber", R"("diamond": 1)", R"("diamond": "1")", "\"diamond\" is not an integer"},
        BrokenCase{"Fraction", R"("flash": 2)", R"("flash": 2.5)", "\"flash\" is not an integer"},
        BrokenCase{"BeyondInt32", R"("diamond": 1)", R"("diamond": 3000000000)", "outside int32"},
        BrokenCase{"NegativePrice", R"("hammerPrice": 7)", R"("hammerPrice": -7)", "\"hammerPrice\" (-7) is negative"},
        BrokenCase{"ModeTooHigh", R"("initialMode": 2)", R"("initialMode": 3)", "not a mode"},
        BrokenCase{"ModeNegative", R"("initialMode": 2)", R"("initialMode": -1)", "not a mode"},
        BrokenCase{"NumberForAText", R"("devKey": "k3yK3yk3yK3yk3yK3yk3yK")", R"("devKey": 5)", "\"devKey\" is not a string"},
        BrokenCase{"BoardMissing", R"("board": {"rows": 10, "theme": "ink"},)", "", "\"board\" is missing"},
        BrokenCase{"BoardNotObject", R"("board": {"rows": 10, "theme": "ink"})", R"("board": 1)", "\"board\" is not an object"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// An array is well-formed JSON, so this reaches the check behind the parser rather than the
// parser's own error.
TEST(GameConfig, TopLevelThatIsNoObjectIsAnError) {
  auto r = GameConfig::Parse("[1, 2]");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("not an object"), std::string::npos);
}

TEST(GameConfig, MissingOrBrokenFileIsAnErrorNamingThePath) {
  ScratchDir dir;
  auto missing = GameConfig::Load(dir.File("config.json"));
  ASSERT_FALSE(missing.ok());
  // Parse sees only text, so the path has to be added by Load. It is expected both for a file that
  // cannot be read and for one with broken content.
  EXPECT_NE(missing.error().find(dir.File("config.json")), std::string::npos) << missing.error();

  const std::string broken = dir.Write("broken.json", R"({"inventory": )");
  auto bad = GameConfig::Load(broken);
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find(broken), std::string::npos) << bad.error();

  // A directory in place of a file must also end in an error value.
  auto folder = GameConfig::Load(dir.File(""));
  EXPECT_FALSE(folder.ok());
}

// Names are matched with their exact case, so "classic" is refused. ModeName answers "Unknown" for
// a value outside the enum, but that text is not accepted back, so it can never be read in as a
// mode.
TEST(Mode, NamesRoundTripAndUnknownsAreRefused) {
  for (Mode m : {Mode::Classic, Mode::Rush, Mode::Move}) EXPECT_EQ(ModeFromName(ModeName(m)), m);
  EXPECT_STREQ(ModeName(Mode::Rush), "Rush");
  EXPECT_STREQ(ModeName(static_cast<Mode>(9)), "Unknown");
  EXPECT_EQ(ModeFromName("classic"), std::nullopt);
  EXPECT_EQ(ModeFromName("Unknown"), std::nullopt);
  EXPECT_EQ(ModeFromName(""), std::nullopt);
}

}  // namespace
}  // namespace qf::test
