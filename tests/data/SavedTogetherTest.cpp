// The inventory and the settings are each saved as one batch, so a player's records never end
// up half saved; over the SQLite file, a start that changes nothing writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "data/Inventory.h"
#include "data/Settings.h"

namespace qf::test {
namespace {

// Counts the batches that reach the store and keeps the values in memory.
class CountingStore final : public PreferenceStore {
 public:
  bool HasKey(const std::string& key) const override { return inner_.HasKey(key); }
  int GetInt(const std::string& key, int d) const override { return inner_.GetInt(key, d); }
  std::string GetString(const std::string& key, const std::string& d) const override { return inner_.GetString(key, d); }
  void Write(const PreferenceBatch& batch) override {
    batchSizes.push_back(batch.changes().size());
    inner_.Write(batch);
  }
  void DeleteKey(const std::string& key) override { inner_.DeleteKey(key); }
  std::vector<Entry> All() const override { return inner_.All(); }

  std::vector<std::size_t> batchSizes;

 private:
  MemoryPreferenceStore inner_;
};

struct SavedTogether : ServicesFixture {
  CountingStore counting;
  Settings settings{counting, device, sound, Mode::Classic};
  Inventory inventory{counting, settings, config.inventory};
};

TEST_F(SavedTogether, EachSaveOfTheInventoryIsOneBatchOfItsThirteenKeys) {
  inventory.LoadData();
  inventory.UpdateBestScore(120);
  inventory.BuyHammer();
  EXPECT_EQ(counting.batchSizes, (std::vector<std::size_t>{13, 13}));
  EXPECT_EQ(counting.GetInt("coins", -1), 120);
  EXPECT_EQ(counting.GetInt("hammer", -1), config.inventory.hammer + 3);
}

TEST_F(SavedTogether, EachUpdateOfTheSettingsIsOneBatchOfItsSixKeys) {
  settings.LoadSettings();  // both sound switches are applied, each saving the settings
  settings.turnOnVibration = false;
  settings.UpdateSettings();
  EXPECT_EQ(counting.batchSizes, (std::vector<std::size_t>{6, 6, 6}));
  EXPECT_EQ(counting.GetInt("turnOnVibration", -1), 0);
}

std::uintmax_t WalSize(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path + "-wal", ec);
  return ec ? 0 : size;
}

TEST_F(SavedTogether, AStartThatChangesNothingWritesNothingToTheFile) {
  ScratchDir dir;
  const std::string path = dir.File("prefs.sqlite");
  auto start = [&](PreferenceStore& store) {
    Settings s(store, device, sound, Mode::Classic);
    s.LoadSettings();
    Inventory inv(store, s, config.inventory);
    inv.LoadData();
    inv.SaveData();
  };
  {
    auto store = SqlitePreferenceStore::Open(path, log, 0);
    ASSERT_TRUE(store->IsPersistent());
    start(*store);
  }
  auto store = SqlitePreferenceStore::Open(path, log, 0);
  const std::uintmax_t before = WalSize(path);
  start(*store);
  EXPECT_EQ(WalSize(path), before);
  Inventory inv(*store, settings, config.inventory);
  inv.LoadData();
  inv.PlayClassicCount();
  EXPECT_GT(WalSize(path), before) << "a real change is written";
  EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
}  // namespace qf::test
