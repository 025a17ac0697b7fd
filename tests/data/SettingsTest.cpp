// Settings over the real preference store interface: the first start writes every key, the
// language is detected once and then kept, switches are 1 / 0 and drive the two mixers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "data/Settings.h"
#include "engine/Json.h"

namespace qf::test {
namespace {

using Keys = std::vector<std::string>;
// Checks how the settings come out of the store at a start and go back into it. Tests prepare the
// device language or stored values, call LoadSettings, then look at the fields, the store and the
// two sound mixers; a second Settings over the same store plays the next run. LoadSettings must
// come after the preparation, since it is what detects the language, writes the keys and sets the
// mixers. The last tests cover the saved round, which passes through the same store as JSON text
// and needs no LoadSettings. The list here holds the six keys a settings save writes.
const Keys kSettingsKeys = {"isMoveUnlocked", "isRushUnlocked", "language", "turnOnBgm", "turnOnSoundEffects",
                            "turnOnVibration"};  // store order is key order

// The settings are built but not loaded, which leaves each test free to change the device and the
// store first.
struct SettingsTest : ServicesFixture {
  Settings settings{prefs, device, sound, Mode::Classic};
};

// An empty stored means that the language key is absent, as on a first start; otherwise it is the
// value found under the key.
struct LanguageCase {
  int systemLanguage;
  std::optional<int> stored;
  int expected;
};

class SettingsLanguage : public SettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SettingsLanguage, StartStoresEverySettingAndTheLanguage) {
  const LanguageCase& c = GetParam();
  device.SetSystemLanguage(c.systemLanguage);
  if (c.stored) prefs.SetInt("language", *c.stored);

  settings.LoadSettings();

  EXPECT_EQ(settings.language, c.expected);
  EXPECT_EQ(Keys(), kSettingsKeys);
  // In the case that stores -1 the default would match even without a key, so it is the key list
  // check above that proves the language is present.
  EXPECT_EQ(prefs.GetInt("language", -1), c.expected);
  for (const char* key : {"turnOnBgm", "turnOnSoundEffects", "turnOnVibration", "isRushUnlocked", "isMoveUnlocked"})
    EXPECT_EQ(prefs.GetInt(key, -1), 1) << key << ": a fresh install has everything on and both modes unlocked";
}

// Stored 42 leads back to detection, not straight to English: with the device at 41 the result is
// 41, and only a device language that is itself unsupported, such as 15, gives 10.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsLanguage,
                         ::testing::Values(LanguageCase{15, std::nullopt, 10},  // German: no texts, English
                                           LanguageCase{6, std::nullopt, 6},    // Chinese, no script
                                           LanguageCase{10, std::nullopt, 10},
                                           LanguageCase{40, std::nullopt, 40},
                                           LanguageCase{41, std::nullopt, 41},
                                           LanguageCase{42, std::nullopt, 10},  // unrecognised
                                           LanguageCase{10, 41, 41},            // stored choice wins
                                           LanguageCase{41, 10, 10},
                                           LanguageCase{10, 42, 10},   // 42 stored means none stored
                                           LanguageCase{41, 42, 41},
                                           // a code the game never writes is the stored choice
                                           // all the same (its texts are English)
                                           LanguageCase{41, 23, 23}, LanguageCase{15, -1, -1},
                                           LanguageCase{6, 7, 7}));

TEST_F(SettingsTest, DetectedLanguageIsKeptWhenTheDeviceLanguageChangesLater) {
  device.SetSystemLanguage(15);
  settings.LoadSettings();
  ASSERT_EQ(prefs.GetInt("language", -1), 10);

  device.SetSystemLanguage(41);
  // Shares the store with the first run, where 10 is now saved. With an empty store the device's
  // 41 would have been taken.
  Settings nextRun(prefs, device, sound, Mode::Classic);
  nextRun.LoadSettings();
  EXPECT_EQ(nextRun.language, 10);
}

struct BoolCase {
  int stored;
  bool expected;
};

class SettingsBools : public SettingsTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(SettingsBools, AnyNonZeroReadsTrueAndIsWrittenBackAsOneOrZero) {
  // Runs parallel to fields below: entry i of both arrays must name the same switch.
  const char* keys[] = {"turnOnBgm", "turnOnSoundEffects", "turnOnVibration", "isRushUnlocked", "isMoveUnlocked"};
  bool Settings::*fields[] = {&Settings::turnOnBgm, &Settings::turnOnSoundEffects, &Settings::turnOnVibration,
                              &Settings::isRushUnlocked, &Settings::isMoveUnlocked};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(keys[i]);
    // A new store per switch, so only the key under test has a value beforehand and the other four
    // take their defaults.
    MemoryPreferenceStore store;
    store.SetInt(keys[i], GetParam().stored);
    Settings s(store, device, sound, Mode::Classic);
    s.LoadSettings();
    EXPECT_EQ(s.*fields[i], GetParam().expected);
    // The default -9 is neither 0 nor 1, so a key that was not written fails the check. A stored 7
    // or -1 must have become 1.
    EXPECT_EQ(store.GetInt(keys[i], -9), GetParam().expected ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsBools,
                         ::testing::Values(BoolCase{0, false}, BoolCase{1, true}, BoolCase{7, true}, BoolCase{-1, true}));

// The switches as stored, 1 or 0, and the volume each mixer must end up with: 0 when on, -80 when
// off.
struct MixerCase {
  int bgm, effects;
  float bgmVolume, effectsVolume;
};

class SettingsMixers : public SettingsTest, public ::testing::WithParamInterface<MixerCase> {};

TEST_P(SettingsMixers, StartSetsBothMixersFromTheSwitches) {
  const MixerCase& c = GetParam();
  prefs.SetInt("turnOnBgm", c.bgm);
  prefs.SetInt("turnOnSoundEffects", c.effects);
  settings.LoadSettings();
  EXPECT_EQ(sound.MixerVolume(kBgmMixer), c.bgmVolume);
  EXPECT_EQ(sound.MixerVolume(kEffectsMixer), c.effectsVolume);
  // Exactly two mixers have been given a volume, so the start touches no others.
  EXPECT_EQ(sound.mixerVolumes().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsMixers,
                         ::testing::Values(MixerCase{1, 1, 0.f, 0.f}, MixerCase{0, 1, -80.f, 0.f},
                                           MixerCase{1, 0, 0.f, -80.f}, MixerCase{0, 0, -80.f, -80.f}));

TEST_F(SettingsTest, EachMuteOperationSetsItsMixerItsSwitchAndStoresAtOnce) {
  // One operation and its expected effect in three places: the mixer's volume, the field in memory
  // and the stored value.
  struct Case {
    void (Settings::*op)();
    const char* mixer;
    float volume;
    bool Settings::*field;
    const char* key;
    bool on;
  };
  const Case cases[] = {
      {&Settings::MuteBgm, kBgmMixer, -80.f, &Settings::turnOnBgm, "turnOnBgm", false},
      {&Settings::UnMuteBgm, kBgmMixer, 0.f, &Settings::turnOnBgm, "turnOnBgm", true},
      {&Settings::MuteAudioEffects, kEffectsMixer, -80.f, &Settings::turnOnSoundEffects, "turnOnSoundEffects", false},
      {&Settings::UnMuteAudioEffects, kEffectsMixer, 0.f, &Settings::turnOnSoundEffects, "turnOnSoundEffects", true},
  };
  // With an empty store both switches load as on. Each mute in the list therefore makes a real
  // change, and the unmute after it has something to undo, so the order of the cases matters.
  settings.LoadSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    (settings.*c.op)();
    EXPECT_EQ(sound.MixerVolume(c.mixer), c.volume);
    EXPECT_EQ(settings.*c.field, c.on);
    EXPECT_EQ(prefs.GetInt(c.key, -1), c.on ? 1 : 0);
  }
}

TEST_F(SettingsTest, UpdateSettingsWritesTheFieldsButNeverTheMode) {
  settings.LoadSettings();
  // Setting the fields alone stores nothing, as they are plain members; UpdateSettings below is
  // what writes them.
  settings.turnOnVibration = false;
  settings.isRushUnlocked = false;
  settings.language = 41;
  // Differs from the Classic given to the next run, so a mode that slipped into the store would
  // show up in the key list.
  settings.mode = Mode::Rush;
  settings.UpdateSettings();
  EXPECT_EQ(Keys(), kSettingsKeys);
  EXPECT_EQ(prefs.GetInt("turnOnVibration", -1), 0);
  EXPECT_EQ(prefs.GetInt("isRushUnlocked", -1), 0);
  EXPECT_EQ(prefs.GetInt("isMoveUnlocked", -1), 1);
  EXPECT_EQ(prefs.GetInt("language", -1), 41);

  Settings nextRun(prefs, device, sound, Mode::Classic);
  nextRun.LoadSettings();
  EXPECT_FALSE(nextRun.turnOnVibration);
  EXPECT_FALSE(nextRun.isRushUnlocked);
  EXPECT_EQ(nextRun.language, 41);
  EXPECT_EQ(nextRun.mode, Mode::Classic) << "the mode starts each run at its configured value";
}

// A stand-in for the round record: any type with ToJsonText / FromJsonText.
struct Record {
  // These defaults are the empty record that GetProgress is expected to return when no round is
  // saved.
  int score = 0;
  std::string name;
  // The order of the members matters here, since a test compares the stored text character by
  // character.
  std::string ToJsonText() const { return DumpCompact(Json{{"score", score}, {"name", name}}); }
  // Stops at the first error: unreadable text, then a bad score, then a bad name. The fields are
  // only used once both have been read, so no half-filled record is returned.
  static Result<Record> FromJsonText(const std::string& text) {
    auto json = ParseJson(text);
    if (!json.ok()) return Result<Record>::Fail(json.error());
    auto score = ReadInt(json.value(), "score");
    auto name = ReadString(json.value(), "name");
    if (!score.ok()) return Result<Record>::Fail(score.error());
    if (!name.ok()) return Result<Record>::Fail(name.error());
    return Result<Record>::Ok(Record{score.value(), name.value()});
  }
};

TEST_F(SettingsTest, ProgressRoundTripsThroughClassicProgress) {
  settings.SaveProgress(Record{1234, "第一"});
  EXPECT_EQ(prefs.GetString("classicProgress", ""), R"({"score":1234,"name":"第一"})");
  auto back = settings.GetProgress<Record>();
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value().score, 1234);
  EXPECT_EQ(back.value().name, "第一");

  settings.SaveProgress(Record{5, "b"});
  EXPECT_EQ(settings.GetProgress<Record>().value().score, 5) << "a new save replaces the old one";
}

TEST_F(SettingsTest, NoSavedRoundReadsAsTheEmptyRecord) {
  const char* why[] = {"absent", "empty text", "an integer under the key"};
  // The first pass leaves the key absent, the second stores an empty text and the third replaces
  // it with an integer. Each must succeed with score 0 and no name.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(why[i]);
    if (i == 1) prefs.SetString("classicProgress", "");
    if (i == 2) prefs.SetInt("classicProgress", 3);
    auto r = settings.GetProgress<Record>();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().score, 0);
    EXPECT_EQ(r.value().name, "");
  }
}

TEST_F(SettingsTest, DamagedSavedRoundIsAnErrorNotAnEmptyRecord) {
  // The closing brace is missing, so parsing fails although the score could be made out. The
  // caller gets an error and can tell a damaged round from no round.
  prefs.SetString("classicProgress", R"({"score":12)");
  EXPECT_FALSE(settings.GetProgress<Record>().ok());
  EXPECT_EQ(settings.GetProgressText(), R"({"score":12)") << "reading never deletes what is stored";
}

}  // namespace
}  // namespace qf::test
