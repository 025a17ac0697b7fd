// The same behaviour tables run against every backend. The "SqliteReopened" backend reads each
// check from a store opened afresh from the file, so a value that only lived in the in-memory
// copy fails there.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"

namespace qf {
namespace {

enum class Backend { kMemory, kSqlite, kSqliteReopened };

// The switch has no default, so a compiler that checks enum switches can point out a new backend
// left without a name. The return after it covers a value outside the enumerators.
const char* NameOf(Backend backend) {
  switch (backend) {
    case Backend::kMemory:
      return "Memory";
    case Backend::kSqlite:
      return "Sqlite";
    case Backend::kSqliteReopened:
      return "SqliteReopened";
  }
  return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup and prints the backend's name in failure
// messages instead of a raw value.
void PrintTo(Backend backend, std::ostream* out) { *out << NameOf(backend); }

class PreferenceStoreBehaviour : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override { store_ = Make(); }

  // Any log line fails the test, not just an error, so each test here also checks that its calls
  // were silent. This runs before store_ is destroyed.
  void TearDown() override {
    for (const LogLine& line : log_.Lines()) ADD_FAILURE() << "unexpected log line: " << line.text;
  }

  PreferenceStore& Store() { return *store_; }

  // For the reopened backend this destroys the current store, so a reference from an earlier
  // Store() or Reread() dangles afterwards. Tests finish their writes, call this, and drop the
  // reference before calling it again.
  const PreferenceStore& Reread() {
    if (GetParam() == Backend::kSqliteReopened) {
      // Assignment alone would run Make() before the old store is destroyed, leaving two
      // connections on the file.
      store_.reset();  // one connection at a time, as in the game
      store_ = Make();
    }
    return *store_;
  }

 private:
  std::unique_ptr<PreferenceStore> Make() {
    if (GetParam() == Backend::kMemory) return std::make_unique<MemoryPreferenceStore>();
    auto store = SqlitePreferenceStore::Open(folder_.File("prefs.sqlite"), log_, test::kLeapDayTicks);
    // Open() can hand back a store that works only in memory. Without this check the SQLite runs
    // could pass without testing the file.
    EXPECT_TRUE(store->IsPersistent());
    return store;
  }

  // Members are destroyed in reverse order: the store closes first, while the log it was given and
  // the folder holding its file still exist.
  test::ScratchFolder folder_;
  Log log_;
  std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreBehaviour, AbsentKeysReadTheirDefaults) {
  Store().SetInt("coins", 5);
  Store().SetString("name", "Ada");
  // Near misses of stored keys: lookups are exact and case-sensitive.
  for (const std::string key : {"Coins", "coins ", "coin", "", "name\n", "missing"}) {
    const PreferenceStore& store = Reread();
    SCOPED_TRACE("key '" + key + "'");
    EXPECT_FALSE(store.HasKey(key));
    // Two different defaults show that the result follows the argument and is not a fixed value.
    EXPECT_EQ(store.GetInt(key, 17), 17);
    EXPECT_EQ(store.GetInt(key, -3), -3);
    EXPECT_EQ(store.GetString(key, "fallback"), "fallback");
    EXPECT_TRUE(store.GetBool(key, true));
    EXPECT_FALSE(store.GetBool(key, false));
  }
  // The lookups above must not have created entries: only "coins" and "name" remain.
  EXPECT_EQ(Reread().All().size(), 2u);
}

TEST_P(PreferenceStoreBehaviour, IntsRoundTripAndAnyNonZeroReadsAsTrue) {
  struct Case {
    int stored;
    bool readsAs;
  };
  const std::vector<Case> cases = {{0, false}, {1, true}, {-1, true}, {2, true}, {INT_MIN, true}, {INT_MAX, true}};
  for (std::size_t i = 0; i < cases.size(); ++i) Store().SetInt("flag" + std::to_string(i), cases[i].stored);
  const PreferenceStore& store = Reread();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string key = "flag" + std::to_string(i);
    SCOPED_TRACE(key);
    // 12345 is not among the stored values, so a missing key cannot pass by returning the default.
    EXPECT_EQ(store.GetInt(key, 12345), cases[i].stored);
    // The default is the opposite answer, so falling back to it cannot pass.
    EXPECT_EQ(store.GetBool(key, !cases[i].readsAs), cases[i].readsAs);
  }
}

TEST_P(PreferenceStoreBehaviour, SetBoolStoresOneAndZero) {
  Store().SetBool("on", true);
  Store().SetBool("off", false);
  const PreferenceStore& store = Reread();
  // The default -1 is neither 1 nor 0, so both values must come from the store. HasKey then shows
  // that false is kept as an entry, not stored as an absence.
  EXPECT_EQ(store.GetInt("on", -1), 1);
  EXPECT_EQ(store.GetInt("off", -1), 0);
  EXPECT_TRUE(store.HasKey("off"));
}

TEST_P(PreferenceStoreBehaviour, ASetReplacesTheKindAKeyHeld) {
  struct Case {
    const char* name;
    bool firstIsInt;
    bool secondIsInt;
  };
  const Case cases[] = {{"IntThenString", true, false},
                        {"StringThenInt", false, true},
                        {"IntThenInt", true, true},
                        {"StringThenString", false, false}};
  for (const Case& c : cases) {
    const std::string key = c.name;
    if (c.firstIsInt) {
      Store().SetInt(key, 1);
    } else {
      Store().SetString(key, "first");
    }
    if (c.secondIsInt) {
      Store().SetInt(key, 2);
    } else {
      Store().SetString(key, "second");
    }
  }
  const PreferenceStore& store = Reread();
  const std::vector<PreferenceStore::Entry> all = store.All();
  // Each key was set twice but counts once: the second set replaces the entry even when the kind
  // changes. This must hold before the entries are looked up below.
  ASSERT_EQ(all.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key = c.name;
    // For IntThenString the int read falls back to -7 and the string read gives "second". For
    // StringThenInt they give 2 and "default".
    EXPECT_EQ(store.GetInt(key, -7), c.secondIsInt ? 2 : -7);
    EXPECT_EQ(store.GetString(key, "default"), c.secondIsInt ? "default" : "second");
    EXPECT_EQ(store.GetBool(key, false), c.secondIsInt);  // a string is not a bool, whatever it says
    const auto entry = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.key == key; });
    ASSERT_NE(entry, all.end());
    EXPECT_EQ(entry->isInt, c.secondIsInt);
    // The side of an Entry that its kind does not use stays at 0 or empty, with nothing left over
    // from the first set.
    EXPECT_EQ(entry->intValue, c.secondIsInt ? 2 : 0);
    EXPECT_EQ(entry->stringValue, c.secondIsInt ? "" : "second");
  }
}

TEST_P(PreferenceStoreBehaviour, DeleteKeyRemovesOnlyThatKey) {
  Store().SetInt("a", 1);
  Store().SetString("b", "two");
  Store().SetInt("c", 3);
  Store().DeleteKey("b");
  // Deleting an absent key changes nothing and, because of TearDown(), must not log either.
  Store().DeleteKey("never-set");
  {
    // The block ends this reference before the last Reread() replaces the store behind it.
    const PreferenceStore& store = Reread();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetString("b", "gone"), "gone");
    ASSERT_EQ(store.All().size(), 2u);
    EXPECT_EQ(store.All()[0].key, "a");
    EXPECT_EQ(store.All()[1].key, "c");
  }
  // A deleted key comes back as whatever kind is set next.
  Store().SetInt("b", 22);
  EXPECT_EQ(Reread().GetInt("b", 0), 22);
}

TEST_P(PreferenceStoreBehaviour, AllListsEveryEntryInByteOrderOfKeys) {
  const std::vector<std::string> inserted = {"b", "a", "B", "a1", "\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC", "", "_", "10", "9"};
  for (std::size_t i = 0; i < inserted.size(); ++i) {
    // Even positions hold ints and odd ones strings, so "B" at 2 holds 2 and "a1" at 3 holds "v3".
    // The checks below work out the expected kind and value from the position.
    if (i % 2 == 0) Store().SetInt(inserted[i], static_cast<int>(i));
    else Store().SetString(inserted[i], "v" + std::to_string(i));
  }
  // Keys compare as unsigned bytes: "10" precedes "9", "B" precedes "_" and "a", and the UTF-8
  // keys come last. Signed bytes would put those before the ASCII keys.
  const std::vector<std::string> expectedOrder = {"", "10", "9", "B", "_", "a", "a1", "b", "\xC3\xA9",
                                                  "\xE6\x97\xA5\xE6\x9C\xAC"};
  const std::vector<PreferenceStore::Entry> all = Reread().All();
  std::vector<std::string> keys;
  for (const auto& entry : all) keys.push_back(entry.key);
  EXPECT_EQ(keys, expectedOrder);
  for (const auto& entry : all) {
    // A key that was never inserted gives i = 10, one past the list. It is only compared, not used
    // as an index, so the checks fail without reading out of bounds.
    const std::size_t i = static_cast<std::size_t>(std::find(inserted.begin(), inserted.end(), entry.key) - inserted.begin());
    EXPECT_EQ(entry.isInt, i % 2 == 0) << entry.key;
    if (entry.isInt) {
      EXPECT_EQ(entry.intValue, static_cast<int>(i)) << entry.key;
    } else {
      EXPECT_EQ(entry.stringValue, "v" + std::to_string(i)) << entry.key;
    }
  }
}

TEST_P(PreferenceStoreBehaviour, StringsRoundTripByteForByte) {
  // The value with a NUL needs its explicit length of 12, since a plain literal would end at
  // "before".
  const std::vector<std::string> values = {
      "",
      "plain",
      "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF \xF0\x9F\x8C\xB8 Gr\xC3\xBC\xC3\x9F\x65",
      std::string("before\0after", 12),
      "'); DROP TABLE prefs; --",
      "line one\nline two\r\n\ttabbed",
      R"({"score":120,"cells":[[0,1],[2,3]],"name":"a\"b"})",
      std::string(200'000, 'x'),
  };
  for (std::size_t i = 0; i < values.size(); ++i) Store().SetString("s" + std::to_string(i), values[i]);
  const PreferenceStore& store = Reread();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The default differs from every value, so the stored empty string s0 cannot be mistaken for a
    // missing key.
    const std::string got = store.GetString("s" + std::to_string(i), "<absent>");
    EXPECT_EQ(got.size(), values[i].size()) << "value " << i;
    // EXPECT_TRUE on the comparison keeps a mismatch from printing all 200,000 characters of the
    // last value.
    EXPECT_TRUE(got == values[i]) << "value " << i << " differs";
  }
}

// Keys that would change the meaning of SQL built by pasting text are stored as the literal
// key, and deleting one touches no other row.
TEST_P(PreferenceStoreBehaviour, KeysWithQuotesAndSemicolonsAreStoredLiterally) {
  // The last two keys differ only after the NUL. A store that cut keys there would merge them, and
  // the entry count would come out one short.
  const std::vector<std::string> keys = {
      "'; DROP TABLE prefs; --", "Robert'); DELETE FROM prefs; --", "k' OR '1'='1", "a\"b", "x;y", "%", "_",
      "?1", ":key", "\xE5\x90\x8D\xE5\x89\x8D", std::string("nul\0inside", 10), std::string("nul", 3)};
  Store().SetInt("canary", 42);
  for (std::size_t i = 0; i < keys.size(); ++i) Store().SetInt(keys[i], static_cast<int>(i));
  {
    const PreferenceStore& store = Reread();
    EXPECT_EQ(store.GetInt("canary", -1), 42);
    EXPECT_EQ(store.All().size(), keys.size() + 1);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i)) << i;
  }
  Store().DeleteKey("k' OR '1'='1");
  Store().DeleteKey("%");
  const PreferenceStore& store = Reread();
  // There were 12 keys and the canary, 13 entries. Two deletions leave 11, which is keys.size() -
  // 1.
  EXPECT_EQ(store.All().size(), keys.size() - 1);
  EXPECT_EQ(store.GetInt("canary", -1), 42);
  EXPECT_FALSE(store.HasKey("k' OR '1'='1"));
  // "_" stands at position 6. Had "%" been deleted as a LIKE pattern, this key and the canary
  // would be gone too.
  EXPECT_EQ(store.GetInt("_", -1), 6);
}

TEST_P(PreferenceStoreBehaviour, ABatchStoresEveryChangeAndARepeatedKeyKeepsItsLastValue) {
  Store().SetInt("kept", 1);
  Store().SetString("flipped", "was a string");
  PreferenceBatch batch;
  batch.SetInt("coins", 10);
  batch.SetBool("on", true);
  batch.SetString("name", "Ada");
  batch.SetInt("flipped", 7);
  batch.SetInt("coins", 12);
  batch.SetInt("kept", 1);  // unchanged: nothing to write, still reads back
  Store().Write(batch);
  const PreferenceStore& store = Reread();
  EXPECT_EQ(store.GetInt("coins", -1), 12);
  EXPECT_TRUE(store.GetBool("on", false));
  EXPECT_EQ(store.GetString("name", ""), "Ada");
  EXPECT_EQ(store.GetInt("flipped", -1), 7);
  EXPECT_EQ(store.GetString("flipped", "none"), "none");
  EXPECT_EQ(store.GetInt("kept", -1), 1);
  // The five are kept, flipped, coins, on and name: the repeated "coins" and the overwritten keys
  // add no entries.
  EXPECT_EQ(store.All().size(), 5u);
}

// The generator ends each test name with its backend, such as "/Memory". GoogleTest accepts only
// letters, digits and underscores there, so NameOf() must keep to them.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreBehaviour,
                         ::testing::Values(Backend::kMemory, Backend::kSqlite, Backend::kSqliteReopened),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace qf
