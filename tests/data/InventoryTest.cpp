// Inventory over the preference store: what a new player has, how the end of a round and a
// level-up change the records, buying props, and that every change is stored at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "data/Inventory.h"
#include "data/Settings.h"

namespace qf::test {
namespace {

// Checks the inventory's rules by driving it over an in-memory store and reading both its fields
// and the stored keys. A typical test puts values under the keys, builds an inventory through
// Loaded(), changes it, then reads the store or loads a second inventory, which plays the part of
// the next start. The inventory, its settings and the test share one store and one configuration,
// so values must be in place before loading. The mode is different: the inventory looks it up in
// the settings at each call. The list here holds the thirteen keys one save writes.
const std::vector<std::string> kInventoryKeys = {  // store order is key order
    "bestScore",    "bestScoreM", "bestScoreR", "classicModeTimes", "coins",     "diamond",    "flash",
    "hammer",       "highestLevel", "highestLevelM", "highestLevelR", "isOpenedLeaderBoard", "sameColor"};

struct InventoryTest : ServicesFixture {
  // These settings are never loaded here. LoadSettings would store its own keys, and the tests
  // that expect an empty store or exactly the inventory's keys would fail.
  Settings settings{prefs, device, sound, Mode::Classic};

  // Each call builds a new object over the same store, so a second call shows what was really
  // stored and not what an earlier object still holds in memory.
  Inventory Loaded() {
    Inventory inv(prefs, settings, config.inventory);
    inv.LoadData();
    return inv;
  }
};

TEST_F(InventoryTest, NewPlayerStartsWithTheConfiguredDiamondsAndProps) {
  // The first four values are diamond, flash, sameColor and hammer. They differ from each other
  // and from the usual 30 / 3 / 3 / 3, so a mixed-up field or an ignored configuration would show.
  config.inventory = {41, 2, 5, 7, 1, 1, 1};
  Inventory inv = Loaded();
  EXPECT_EQ(inv.diamond, 41);
  EXPECT_EQ(inv.flash, 2);
  EXPECT_EQ(inv.sameColor, 5);
  EXPECT_EQ(inv.hammer, 7);
  for (int Inventory::*f : {&Inventory::bestScore, &Inventory::bestScoreR, &Inventory::bestScoreM,
                            &Inventory::highestLevel, &Inventory::coins, &Inventory::classicModeTimes})
    EXPECT_EQ(inv.*f, 0);
  EXPECT_FALSE(inv.isOpenedLeaderBoard);
  EXPECT_TRUE(prefs.All().empty()) << "loading writes nothing";
}

TEST_F(InventoryTest, StoredBalanceWinsOverALaterChangeOfTheConfiguration) {
  Loaded().SaveData();  // the first change of a new player stores the configured 30 / 3 / 3 / 3
  config.inventory.diamond = 500;
  config.inventory.flash = 9;
  config.inventory.sameColor = 9;
  config.inventory.hammer = 9;
  Inventory inv = Loaded();
  EXPECT_EQ(inv.diamond, 30);
  EXPECT_EQ(inv.flash, 3);
  EXPECT_EQ(inv.sameColor, 3);
  EXPECT_EQ(inv.hammer, 3);
}

TEST_F(InventoryTest, SaveDataStoresThirteenFieldsThatLoadBackButNotThePrices) {
  Inventory inv = Loaded();
  // The twelve integer fields get distinct values in list order, bestScore 100 up to
  // classicModeTimes 111, so a field read back from another one's key gives a wrong number.
  int v = 100;
  for (int Inventory::*f :
       {&Inventory::bestScore, &Inventory::bestScoreR, &Inventory::bestScoreM, &Inventory::highestLevel,
        &Inventory::highestLevelR, &Inventory::highestLevelM, &Inventory::coins, &Inventory::diamond,
        &Inventory::flash, &Inventory::sameColor, &Inventory::hammer, &Inventory::classicModeTimes})
    inv.*f = v++;
  inv.isOpenedLeaderBoard = true;
  inv.SaveData();
  EXPECT_EQ(Keys(), kInventoryKeys);
  EXPECT_EQ(prefs.GetInt("isOpenedLeaderBoard", -1), 1);

  Inventory back = Loaded();
  // Counting starts again at 100, so this list must keep the same order as the one above; diamond,
  // eighth in both, must come back as 107.
  v = 100;
  for (int Inventory::*f :
       {&Inventory::bestScore, &Inventory::bestScoreR, &Inventory::bestScoreM, &Inventory::highestLevel,
        &Inventory::highestLevelR, &Inventory::highestLevelM, &Inventory::coins, &Inventory::diamond,
        &Inventory::flash, &Inventory::sameColor, &Inventory::hammer, &Inventory::classicModeTimes})
    EXPECT_EQ(back.*f, v++);
  EXPECT_TRUE(back.isOpenedLeaderBoard);
}

TEST_F(InventoryTest, LeaderboardFlagReadsTrueForAnyNonZeroValue) {
  prefs.SetInt("isOpenedLeaderBoard", -3);
  EXPECT_TRUE(Loaded().isOpenedLeaderBoard);
  prefs.SetInt("isOpenedLeaderBoard", 0);
  EXPECT_FALSE(Loaded().isOpenedLeaderBoard);
}

// One end of a round: storedBest is put under the keys of all three modes, and expectedBest is
// what the played mode's key must hold afterwards.
struct BestScoreCase {
  Mode mode;
  int storedBest;
  int score;
  int expectedBest;
};

class InventoryBestScore : public InventoryTest, public ::testing::WithParamInterface<BestScoreCase> {};

TEST_P(InventoryBestScore, ScoreAddsToCoinsAndRaisesOnlyItsModesBestWhenStrictlyHigher) {
  const BestScoreCase& c = GetParam();
  const char* bestKey = c.mode == Mode::Classic ? "bestScore" : c.mode == Mode::Rush ? "bestScoreR" : "bestScoreM";
  // All three bests start equal, so a record written to the wrong mode's key stands out: a Rush
  // score of 900 may turn only bestScoreR from 500 into 900.
  for (const char* key : {"bestScore", "bestScoreR", "bestScoreM"}) prefs.SetInt(key, c.storedBest);
  prefs.SetInt("coins", 40);
  settings.mode = c.mode;

  Inventory inv = Loaded();
  inv.UpdateBestScore(c.score);

  // Coins grow by the whole score whether or not it is a record: 40 + 499 gives 539 while the best
  // stays at 500.
  EXPECT_EQ(inv.coins, 40 + c.score);
  EXPECT_EQ(prefs.GetInt("coins", -1), 40 + c.score);
  EXPECT_EQ(prefs.GetInt(bestKey, -1), c.expectedBest);
  for (const char* key : {"bestScore", "bestScoreR", "bestScoreM"}) {
    if (std::string(key) == bestKey) continue;
    EXPECT_EQ(prefs.GetInt(key, -1), c.storedBest) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InventoryBestScore,
                         ::testing::Values(BestScoreCase{Mode::Classic, 500, 501, 501},
                                           BestScoreCase{Mode::Classic, 500, 500, 500},  // equal is no record
                                           BestScoreCase{Mode::Classic, 500, 499, 500},
                                           BestScoreCase{Mode::Rush, 500, 900, 900},
                                           BestScoreCase{Mode::Rush, 500, 500, 500},
                                           BestScoreCase{Mode::Move, 500, 700, 700},
                                           BestScoreCase{Mode::Move, 500, 0, 500},  // 0 leaves the coins
                                           BestScoreCase{Mode::Classic, 0, 0, 0}));

TEST_F(InventoryTest, CoinsAddUpOverEveryEndOfARound) {
  Inventory inv = Loaded();
  // The four scores add up to 120 + 0 + 35 + 845 = 1000. The best goes 120, 120, 120, 845, as the
  // two lower scores in between leave it alone.
  for (int score : {120, 0, 35, 845}) inv.UpdateBestScore(score);
  EXPECT_EQ(inv.coins, 1000);
  EXPECT_EQ(Loaded().coins, 1000);
  EXPECT_EQ(inv.bestScore, 845);
}

TEST_F(InventoryTest, ModeOutsideTheThreeStillAddsCoinsAndSavesButTouchesNoBest) {
  // Names no real mode, so no best score belongs to it. The coins must still be added and stored.
  settings.mode = static_cast<Mode>(7);
  Inventory inv = Loaded();
  inv.UpdateBestScore(300);
  EXPECT_EQ(prefs.GetInt("coins", -1), 300);
  EXPECT_EQ(inv.bestScore + inv.bestScoreR + inv.bestScoreM, 0);
}

TEST_F(InventoryTest, CoinsStopAtTheInt32EdgeInsteadOfWrapping) {
  // Only 10 below the top, so adding 100 would overshoot by 90. Signed overflow is undefined in
  // C++, so the sum has to be limited before it can wrap.
  prefs.SetInt("coins", INT_MAX - 10);
  Inventory inv = Loaded();
  inv.UpdateBestScore(100);
  EXPECT_EQ(inv.coins, INT_MAX);
}

// Every sum the inventory keeps, from a stored value at the top: it loads as stored and stays
// there, in memory and in the store.
TEST_F(InventoryTest, EverySumStopsAtTheTopAndIsStoredThere) {
  // One way to raise one sum. The lambdas capture nothing, which lets them convert to the plain
  // function pointer in change.
  struct Case {
    const char* name;
    const char* key;
    int Inventory::*field;
    void (*change)(Inventory&);
  };
  // Some fields appear twice because a pack and a task's reward reach them by different methods.
  // In CollectReward the hammer count is third and the sameColor count fourth, the reverse of
  // their order in the configuration.
  const Case cases[] = {
      {"a pack of FengHuoLun", "flash", &Inventory::flash, [](Inventory& i) { i.BuyFlash(); }},
      {"a pack of HunTianLing", "sameColor", &Inventory::sameColor, [](Inventory& i) { i.BuySameColor(); }},
      {"a pack of HuoJianQiang", "hammer", &Inventory::hammer, [](Inventory& i) { i.BuyHammer(); }},
      {"a task's diamonds", "diamond", &Inventory::diamond, [](Inventory& i) { i.CollectReward(50, 0, 0, 0); }},
      {"a task's FengHuoLun", "flash", &Inventory::flash, [](Inventory& i) { i.CollectReward(0, 2, 0, 0); }},
      {"a task's HuoJianQiang", "hammer", &Inventory::hammer, [](Inventory& i) { i.CollectReward(0, 0, 2, 0); }},
      {"a task's HunTianLing", "sameColor", &Inventory::sameColor, [](Inventory& i) { i.CollectReward(0, 0, 0, 2); }},
      {"a round's coins", "coins", &Inventory::coins, [](Inventory& i) { i.UpdateBestScore(INT_MAX); }},
      {"a round started", "classicModeTimes", &Inventory::classicModeTimes, [](Inventory& i) { i.PlayClassicCount(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.SetInt(c.key, INT_MAX);
    // Runs after the tested key is set: in the diamond case max keeps INT_MAX, while in the others
    // it makes sure that a pack can be paid for.
    prefs.SetInt("diamond", std::max(prefs.GetInt("diamond", 0), 1000));  // enough for any pack
    Inventory inv = Loaded();
    EXPECT_EQ(inv.*c.field, INT_MAX) << "a stored value at the top loads";
    c.change(inv);
    EXPECT_EQ(inv.*c.field, INT_MAX);
    EXPECT_EQ(prefs.GetInt(c.key, 0), INT_MAX);
    // The cases share one store, so the sum goes back to 0 before the next one. The diamond case
    // needs the following line too, which lifts its balance from 0 to 1000.
    prefs.SetInt(c.key, 0);
    prefs.SetInt("diamond", 1000);
  }
}

TEST_F(InventoryTest, HighestLevelOnlyRisesAndIsSharedByAllModes) {
  // 4 and 6 match none of the levels played below, so a write to either of these keys would be
  // noticed at the end.
  prefs.SetInt("highestLevelR", 4);
  prefs.SetInt("highestLevelM", 6);
  Inventory inv = Loaded();
  struct Step {
    Mode mode;
    int level;
    int expected;
  };
  // Covers a rise (5), a lower level (3 keeps 5), a rise in another mode (8), an equal level and a
  // lower one in a third mode. One inventory goes through all the steps, so each starts from the
  // previous result.
  for (const Step& s : {Step{Mode::Classic, 5, 5}, Step{Mode::Classic, 3, 5}, Step{Mode::Rush, 8, 8},
                        Step{Mode::Move, 8, 8}, Step{Mode::Move, 2, 8}}) {
    settings.mode = s.mode;
    inv.UpdateHighestLevel(s.level);
    EXPECT_EQ(prefs.GetInt("highestLevel", -1), s.expected) << "after level " << s.level;
  }
  EXPECT_EQ(prefs.GetInt("highestLevelR", -1), 4);
  EXPECT_EQ(prefs.GetInt("highestLevelM", -1), 6);
}

TEST_F(InventoryTest, LowerLevelStillSaves) {
  Inventory inv = Loaded();
  inv.coins = 9;  // an unsaved change rides along with the save
  // Level 0 does not beat the new player's 0, so nothing rises, yet the whole inventory is
  // written, coins included.
  inv.UpdateHighestLevel(0);
  EXPECT_EQ(prefs.GetInt("coins", -1), 9);
}

TEST_F(InventoryTest, EachStartedRoundIsCountedAndStored) {
  Inventory inv = Loaded();
  inv.PlayClassicCount();
  inv.PlayClassicCount();
  EXPECT_EQ(prefs.GetInt("classicModeTimes", -1), 2);
}

TEST_F(InventoryTest, BuyingAPackAddsThreeAndCostsItsConfiguredPrice) {
  // Three different prices, so charging one pack at another's price gives a wrong balance: 30 - 7
  // = 23, 30 - 11 = 19 and 30 - 13 = 17.
  config.inventory.flashPrice = 7;
  config.inventory.sameColorPrice = 11;
  config.inventory.hammerPrice = 13;
  struct Case {
    void (Inventory::*buy)();
    const char* countKey;
    int price;
  };
  for (const Case& c : {Case{&Inventory::BuyFlash, "flash", 7}, Case{&Inventory::BuySameColor, "sameColor", 11},
                        Case{&Inventory::BuyHammer, "hammer", 13}}) {
    SCOPED_TRACE(c.countKey);
    // A new store for each pack, so every purchase starts from 30 diamonds and 3 of each prop and
    // no earlier purchase adds to the numbers.
    MemoryPreferenceStore store;
    Inventory inv(store, settings, config.inventory);
    inv.LoadData();
    (inv.*c.buy)();
    EXPECT_EQ(store.GetInt(c.countKey, -1), 3 + 3);
    EXPECT_EQ(store.GetInt("diamond", -1), 30 - c.price);
    for (const char* other : {"flash", "sameColor", "hammer"}) {
      if (std::string(other) == c.countKey) continue;
      EXPECT_EQ(store.GetInt(other, -1), 3) << other;
    }
  }
}

// Keeps reports in the order they arrive, so a test can check their sequence as well as their
// values.
struct RecordingTasks final : TaskReporter {
  std::vector<std::pair<TaskType, int>> reports;
  void Achieve(TaskType type, int value) override { reports.emplace_back(type, value); }
};

TEST_F(InventoryTest, ReportsEveryProgressToTheAttachedTaskService) {
  using R = std::vector<std::pair<TaskType, int>>;
  // Declared before the inventory, which is given its address, so it is destroyed after the
  // inventory.
  RecordingTasks tasks;
  Inventory inv = Loaded();
  inv.SetTaskManager(&tasks);
  inv.UpdateBestScore(120);  // a first best: reached, and a new record
  inv.UpdateBestScore(80);   // below the best: reached only
  inv.BuyFlash();
  inv.BuySameColor();
  inv.BuyHammer();
  EXPECT_EQ(tasks.reports, (R{{TaskType::CScoreReached, 120}, {TaskType::CNewRecord, 120},
                              {TaskType::CScoreReached, 80}, {TaskType::FHLGot, 3}, {TaskType::HTLGot, 3},
                              {TaskType::HJQGot, 3}}));
  // The inventory already exists when the mode changes, so the M reports below show that it reads
  // the mode at each call. Move's best is still 0, which makes 5 a new record despite Classic's
  // 120.
  settings.mode = Mode::Move;
  tasks.reports.clear();
  inv.UpdateBestScore(5);
  EXPECT_EQ(tasks.reports, (R{{TaskType::MScoreReached, 5}, {TaskType::MNewRecord, 5}}));
  inv.SetTaskManager(nullptr);
  inv.BuyFlash();  // detached: nothing reaches the old service
  EXPECT_EQ(tasks.reports.size(), 2u);
}

}  // namespace
}  // namespace qf::test
