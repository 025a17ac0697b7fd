// The named-sound facility: which bus a sound goes to, the mixers' decibels as gains, the
// music that goes on when asked for again, and the one line for a name the table lacks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/NamedSounds.h"

namespace qf::test {
namespace {

// Stands in for the audio device by writing down what it is told. Gains are kept apart from the
// calls, so volume changes never disturb a comparison of the call list, and they start at -1, a
// value outside 0 ... 1 that shows a bus nobody has set.
class RecordingOutput final : public AudioOutput {
 public:
  void Start(AudioBus bus, const std::string& database, const std::string& sound) override {
    calls.push_back((bus == AudioBus::Music ? "music " : "effect ") + database + "/" + sound);
  }
  void StopMusic() override { calls.push_back("stop music"); }
  void SetGain(AudioBus bus, float gain) override { (bus == AudioBus::Music ? musicGain : effectsGain) = gain; }

  std::vector<std::string> calls;
  float effectsGain = -1, musicGain = -1;
};

// Members are built in declaration order, so table, out and log must stay above sounds, which
// takes them. The constructor body fills the table only after sounds exists, so these tests rely
// on sounds seeing entries added later.
struct NamedSoundsTest : ::testing::Test {
  NamedSoundsTest() {
    table["Effects"]["ping"] = TonePatch{};
    table["BGM"]["tune"] = MusicScore{};
    table["BGM"]["other"] = MusicScore{};
  }
  SoundTable table;
  RecordingOutput out;
  Log log;
  NamedSounds sounds{table, "BGM", out, log};
};

using Calls = std::vector<std::string>;

TEST_F(NamedSoundsTest, TheMusicDatabaseLoopsOnTheMusicBusAndTheRestAreEffects) {
  sounds.Play("Effects", "ping");
  sounds.Play("BGM", "tune");
  EXPECT_EQ(out.calls, (Calls{"effect Effects/ping", "music BGM/tune"}));
  EXPECT_TRUE(sounds.musicPlaying());
  EXPECT_EQ(sounds.music(), "tune");
}

// The second Play of "tune" leaves no call, and neither does stopping "tune" once "other" has
// replaced it. After a real stop the same name starts afresh, so the last Play is recorded again.
TEST_F(NamedSoundsTest, TheMusicAskedForAgainGoesOnAndAnotherReplacesIt) {
  sounds.Play("BGM", "tune");
  sounds.Play("BGM", "tune");
  sounds.Play("BGM", "other");
  sounds.Stop("BGM", "tune");  // not the one playing
  EXPECT_EQ(out.calls, (Calls{"music BGM/tune", "music BGM/other"}));
  sounds.Stop("BGM", "other");
  EXPECT_FALSE(sounds.musicPlaying());
  EXPECT_EQ(out.calls.back(), "stop music");
  sounds.Play("BGM", "other");
  EXPECT_EQ(out.calls.back(), "music BGM/other");
}

// Three requests give two lines because a report is remembered by database and name together:
// "ping" exists in "Effects" but is still missing from "Nowhere".
TEST_F(NamedSoundsTest, AMissingNamePlaysNothingAndIsReportedOnce) {
  sounds.Play("Effects", "nope");
  sounds.Play("Effects", "nope");
  sounds.Play("Nowhere", "ping");
  EXPECT_TRUE(out.calls.empty());
  const auto lines = log.Drain();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].error);
  EXPECT_EQ(lines[0].text, "sound 'nope' is not in the sound database 'Effects'; nothing is played");
  EXPECT_EQ(lines[1].text, "sound 'ping' is not in the sound database 'Nowhere'; nothing is played");
  EXPECT_TRUE(sounds.Holds("Effects", "ping"));
  EXPECT_FALSE(sounds.Holds("Effects", "nope"));
}

// The volume reads back in decibels, not as the gain sent out: -80 comes back as -80 although its
// gain is 0. A mixer never set has no value, and an unknown mixer name logs an error.
TEST_F(NamedSoundsTest, EachMixerSetsItsOwnBusAndKeepsItsDecibels) {
  EXPECT_FALSE(sounds.MixerVolume(kEffectsMixer).has_value());
  sounds.SetMixerVolume(kEffectsMixer, -80);
  sounds.SetMixerVolume(kBgmMixer, 0);
  EXPECT_EQ(out.effectsGain, 0.0f);
  EXPECT_EQ(out.musicGain, 1.0f);
  EXPECT_EQ(sounds.MixerVolume(kEffectsMixer), -80.0f);
  EXPECT_EQ(sounds.MixerVolume(kBgmMixer), 0.0f);
  sounds.SetMixerVolume("Voices", 0);
  EXPECT_EQ(log.ErrorCount(), 1);
}

struct GainCase {
  float decibels, gain;
};

class Gains : public ::testing::TestWithParam<GainCase> {};

// The gain is 10^(dB/20), so -20 gives 0.1. The tolerance is just tight enough for the -79.9 row:
// a gain of 0 there would miss 1.0116e-4 by more than 1e-4 and fail.
TEST_P(Gains, DecibelsBecomeAGainThatSilenceAndFullScaleBound) {
  EXPECT_NEAR(DecibelsToGain(GetParam().decibels), GetParam().gain, 1e-4);
}

// From -80 down the gain is exactly silent, above 0 it stays at 1, and a NaN counts as silence.
INSTANTIATE_TEST_SUITE_P(Table, Gains,
                         ::testing::Values(GainCase{0, 1}, GainCase{-6.0206f, 0.5f}, GainCase{-20, 0.1f},
                                           GainCase{-79.9f, 1.0116e-4f}, GainCase{-80, 0}, GainCase{-200, 0},
                                           GainCase{6, 1}, GainCase{std::nanf(""), 0}));

}  // namespace
}  // namespace qf::test
