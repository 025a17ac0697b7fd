// How a round begins, seen through the driver: a fresh board, a resumed one (in every mode),
// the tutorial's precedence, and what the first start writes to the preference store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverFixture.h"
#include "board/Player.h"
#include "scenes/GameApp.h"

namespace qf::test {
namespace {

// A saved board at rest: row 0 misses column 7, row 1 holds a gift and a Flash block, row 2 a
// 3-block standing on the 2-block under it.
const std::vector<SavedRow> kSavedRows = {
    {"2", {{1, 3, "Pink"}}},
    {"1", {{0, 2, "Blue", true}, {4, 1, "Flash"}}},
    {"0", {{0, 4, "Green"}, {4, 3, "Yellow"}}},
};
// The arguments are total score 1234, difficulty 40, combo count 5 and level 3, as the checks
// below read them back. The combo count is deliberately not 0, so a restored one would show.
const std::string kSaved = SavedRoundText(1234, 40, 5, 3, kSavedRows);

// The same board as kSavedRows in the form the driver reports it: bottom row first, where the save
// lists the top row first, and with every gift flag written out. The two must be changed together.
const Json kSavedBoard = Json::parse(R"([
  [{"x":0,"len":4,"color":"Green","gift":false},{"x":4,"len":3,"color":"Yellow","gift":false}],
  [{"x":0,"len":2,"color":"Blue","gift":true},{"x":4,"len":1,"color":"Flash","gift":false}],
  [{"x":1,"len":3,"color":"Pink","gift":false}]])");

// Width of a descriptor in cells. An entry of 0 is one empty cell and any other entry is a block
// of that length, so 4, 0, 3 counts 4 + 1 + 3 = 8.
int Sum(const Json& descriptor) {
  int cells = 0;
  for (const Json& v : descriptor) cells += v.get<int>() == 0 ? 1 : v.get<int>();
  return cells;
}

// The preview shows the next row as its descriptor says.
void ExpectPreviewMatches(const Json& state) {
  // Turns the descriptor into block positions: x runs along the cells and gaps only advance it, so
  // 4, 0, 3 gives a 4-block at 0 and a 3-block at 5.
  Json expected = Json::array();
  int x = 0;
  for (const Json& v : state["nexrow"]) {
    const int len = v.get<int>();
    if (len > 0) expected.push_back(Json{{"x", x}, {"len", len}});
    x += len == 0 ? 1 : len;
  }
  EXPECT_EQ(state["preview"], expected);
  // Equal lists alone would also accept a descriptor that is too short or too long, so the width
  // is checked on its own.
  EXPECT_EQ(Sum(state["nexrow"]), 8);
}

TEST(StartOfRound, AFreshClassicRoundSettlesWithThreeRowsAtDifficultyTen) {
  DriverSession s;
  s.Start();
  const Json r = s.SettleReply();
  EXPECT_TRUE(r.value("idle", false)) << "the board never came to rest";
  const Json st = s.State();
  EXPECT_EQ(st["rows"].size(), 3u);
  EXPECT_EQ(st["baselevelscore"], 10);
  EXPECT_EQ(st["MinRows"], 3);
  EXPECT_EQ(st["totalscore"], 0);
  EXPECT_EQ(st["level"], 1);
  EXPECT_EQ(st["gameisPlaying"], false);
  EXPECT_EQ(st["isNeedtutorial"], false);
  ExpectPreviewMatches(st);
  EXPECT_GT(r["seconds"].get<double>(), 0.5) << "two rows rose after the first one";
}

TEST(StartOfRound, ASavedRoundComesBackRowForRowAndWaitsForTheFirstMove) {
  DriverSession s;
  s.Start(Json{{"classicProgress", kSaved}});
  // Read without settling first: a resumed board must already be complete, with no rows still to
  // rise.
  const Json st = s.State();
  EXPECT_EQ(st["rows"], kSavedBoard);
  EXPECT_EQ(st["totalscore"], 1234);
  EXPECT_EQ(st["level"], 3);
  EXPECT_EQ(st["baselevelscore"], 40);
  EXPECT_EQ(st["comboCount"], 0) << "the saved combo count is not restored";
  EXPECT_EQ(st["gameisPlaying"], false);
  ExpectPreviewMatches(st);

  // The top row is child 0 of the board, as before the quit.
  const Player& p = *s.driver().app()->game().player;
  std::vector<int> order;
  for (const auto& row : p.map->children()) order.push_back(RoundHalfEven(row->position().y));
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));

  // Nothing moves until the player does; only the music has begun, the tasks' clocks run on
  // and the adverts load, which is no move.
  s.Send(R"({"cmd":"advance","seconds":4})");
  // The whole state is compared, so a member that is neither levelled nor erased below fails the
  // test if it changes in these four seconds.
  Json later = s.State();
  EXPECT_EQ(later["music"], "playing");
  Json before = st;
  later["music"] = st["music"];
  for (const char* member : {"tasks", "advert"}) {
    later.erase(member);
    before.erase(member);
  }
  EXPECT_EQ(later, before);
  Engine& engine = s.driver().app()->engine();
  for (const auto& row : p.map->children()) {
    // The reported state could miss a motion that has only just begun, so the tweens of each row
    // and block are looked up too. A row's z of 1 is the mark of moving.
    EXPECT_FALSE(engine.tweens().HasTweens(row->id()));
    EXPECT_EQ(RoundHalfEven(row->position().z), 0);
    for (const auto& b : row->children()) EXPECT_FALSE(engine.tweens().HasTweens(b->id()));
  }
  const Json settle = s.SettleReply();
  EXPECT_TRUE(settle.value("idle", false)) << "the board never came to rest";
  // Zero seconds means that settling found nothing to wait for.
  EXPECT_EQ(settle["seconds"], 0);
}

// The parameter is the mode's name, passed to the start command and also used as the test's
// suffix.
class SavedBoardInMode : public ::testing::TestWithParam<std::string> {};

TEST_P(SavedBoardInMode, AScoredClassicSaveIsTheBoardOfEveryMode) {
  DriverSession s;
  // The save goes under classicProgress whatever the mode is, so Rush and Move are shown to read
  // the same key as Classic.
  s.Start(Json{{"classicProgress", kSaved}}, GetParam());
  const Json st = s.State();
  EXPECT_EQ(st["mode"], GetParam());
  EXPECT_EQ(st["rows"], kSavedBoard);
  EXPECT_EQ(st["totalscore"], 1234);
  EXPECT_EQ(st["level"], 3);
  EXPECT_EQ(st["baselevelscore"], 40);
}

TEST_P(SavedBoardInMode, TheEmptyRecordGivesAFreshBoard) {
  DriverSession s;
  // Exactly the text a default SaveProcess writes. It has to count as nothing to resume, not as a
  // round with an empty board.
  s.Start(Json{{"classicProgress", R"({"totalscore":0,"baselevelscore":0,"comboCount":0,"level":0,"mapdict":null})"}},
          GetParam());
  EXPECT_TRUE(s.Settle()) << "the board never came to rest";
  const Json st = s.State();
  EXPECT_EQ(st["rows"].size(), 3u);
  EXPECT_EQ(st["totalscore"], 0);
  EXPECT_EQ(st["level"], 1);
  for (const std::string& line : s.ErrorLines())
    EXPECT_EQ(line.find("saved round"), std::string::npos) << "the empty record is not damage: " << line;
}

INSTANTIATE_TEST_SUITE_P(Modes, SavedBoardInMode, ::testing::Values("Classic", "Rush", "Move"),
                         [](const auto& info) { return info.param; });

TEST(StartOfRound, ANewPlayerGetsTheTutorialEvenWithASavedRound) {
  DriverSession s;
  // Sent directly because rounds begun through Start report no tutorial, as the first test checks.
  s.Send(Json{{"cmd", "start"}, {"prefs", Json{{"classicProgress", kSaved}}}});
  const Json st = s.State();
  EXPECT_EQ(st["isNeedtutorial"], true);
  EXPECT_NE(st["rows"], kSavedBoard);
  EXPECT_EQ(st["totalscore"], 0);
}

struct LanguageCase {
  int system;
  Json stored;  // null: nothing stored
  int expected;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// LanguageCase.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << "system " << c.system << ", stored " << c.stored.dump();
}

class FirstLaunch : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(FirstLaunch, StoresEverySettingAndTheLanguageItDetected) {
  const LanguageCase c = GetParam();
  DriverSession s;
  Json prefs = Json::object();
  // With nothing stored the key is left out altogether; a stored null would be a different case.
  if (!c.stored.is_null()) prefs["language"] = c.stored;
  s.Send(Json{{"cmd", "start"}, {"language", c.system}, {"prefs", prefs}});
  const Json stored = s.Prefs();
  for (const char* key : {"turnOnBgm", "turnOnSoundEffects", "turnOnVibration", "isRushUnlocked", "isMoveUnlocked"}) {
    ASSERT_TRUE(stored.contains(key)) << key;
    EXPECT_EQ(stored[key], 1) << key;
  }
  ASSERT_TRUE(stored.contains("language"));
  EXPECT_EQ(stored["language"], c.expected);

  // Detected once: the same store on a device set to another language keeps it.
  const int other = c.expected == 41 ? 40 : 41;
  s.Send(Json{{"cmd", "start"}, {"language", other}, {"prefs", stored}});
  EXPECT_EQ(s.Prefs()["language"], c.expected);
}

// With nothing stored, 6, 10, 40 and 41 are kept, while 15 and 42 fall back to 10. In the last two
// cases the stored language wins over the system's.
INSTANTIATE_TEST_SUITE_P(Languages, FirstLaunch,
                         ::testing::Values(LanguageCase{15, nullptr, 10}, LanguageCase{6, nullptr, 6},
                                           LanguageCase{10, nullptr, 10}, LanguageCase{40, nullptr, 40},
                                           LanguageCase{41, nullptr, 41}, LanguageCase{42, nullptr, 10},
                                           LanguageCase{10, 41, 41}, LanguageCase{6, 10, 10}),
                         [](const auto& info) {
                           // Systems 6 and 10 occur twice, so the stored value is added to keep
                           // names unique: system 10 with 41 stored becomes System10Stored41.
                           return "System" + std::to_string(info.param.system) +
                                  (info.param.stored.is_null() ? "" : "Stored" + info.param.stored.dump());
                         });

TEST(StartOfRound, StoredSwitchesAreKeptAsTheyWere) {
  DriverSession s;
  // Two switches are stored as 0 and the rest are absent, which shows that the first start fills
  // in missing keys with 1 without overwriting present ones.
  s.Start(Json{{"turnOnBgm", 0}, {"isRushUnlocked", 0}});
  const Json stored = s.Prefs();
  EXPECT_EQ(stored["turnOnBgm"], 0);
  EXPECT_EQ(stored["isRushUnlocked"], 0);
  EXPECT_EQ(stored["turnOnSoundEffects"], 1);
}

}  // namespace
}  // namespace qf::test
