// The shipped sound table: it holds every name the game plays, and every clip renders as a
// short, audible sound of its configured length that never reaches full scale; the music is a
// loop of at least half a minute whose end runs into its start without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/ContentPath.h"
#include "data/GameConfig.h"
#include "data/SceneContract.h"
#include "data/SoundCheck.h"
#include "engine/Log.h"
#include "platform/NamedSounds.h"
#include "platform/SoundSynth.h"
#include "platform/SoundTableLoader.h"

namespace qf::test {
namespace {

constexpr double kClipCeiling = 0.99;  // a sample at or over this would be clipped by the device
constexpr double kAudibleRms = 0.01;   // about -40 dBFS

struct ShippedTable {
  ShippedTable() {
    table = LoadSoundTable(ContentPath("sounds.json"), log);
    config = GameConfig::Load(ContentPath("config.json")).value().sound;
  }
  Log log;
  SoundTable table;
  GameConfig::SoundConfig config;
};

const ShippedTable& Shipped() {
  static const ShippedTable shipped;
  return shipped;
}

TEST(SoundContent, TheShippedTableLoadsWithoutComplaintAndHoldsEveryNameTheGamePlays) {
  const ShippedTable& s = Shipped();
  EXPECT_EQ(s.log.ErrorCount(), 0);
  Log log;
  SilentAudioOutput silence;
  NamedSounds sounds(s.table, s.config.bgmDatabase, silence, log);
  EXPECT_EQ(CheckSoundNames(sounds, s.config.databaseName, s.config.bgmDatabase, log), 0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(SoundContent, TheStartUpCheckLogsOneLinePerMissingName) {
  SoundTable table = Shipped().table;
  const std::string effects = Shipped().config.databaseName, bgm = Shipped().config.bgmDatabase;
  table[effects].erase(sound::kThunder);
  table[bgm].erase(sound::kBgm);
  Log log;
  SilentAudioOutput silence;
  NamedSounds sounds(table, bgm, silence, log);
  EXPECT_EQ(CheckSoundNames(sounds, effects, bgm, log), 2);
  const std::vector<LogLine> lines = log.Drain();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].error);
  EXPECT_EQ(lines[0].text, "the sound table has no sound '惊雷' in the database '" + effects + "'");
  EXPECT_TRUE(lines[1].error);
  EXPECT_EQ(lines[1].text, "the sound table has no sound 'Quillfall_BGM' in the database '" + bgm + "'");
}

struct Named {
  std::string database, sound;
};

std::vector<Named> AllShipped() {
  std::vector<Named> all;
  for (const char* name : sound::kAllEffects) all.push_back({Shipped().config.databaseName, name});
  all.push_back({Shipped().config.bgmDatabase, sound::kBgm});
  return all;
}

class EverySound : public ::testing::TestWithParam<Named> {};

TEST_P(EverySound, RendersAudibleUnclippedAndOfItsConfiguredLength) {
  const Named& n = GetParam();
  const auto db = Shipped().table.find(n.database);
  ASSERT_NE(db, Shipped().table.end());
  const auto def = db->second.find(n.sound);
  ASSERT_NE(def, db->second.end()) << n.sound;
  const Pcm pcm = RenderSound(def->second, kSoundRate);
  EXPECT_EQ(pcm.size(), SampleCount(SoundSeconds(def->second), kSoundRate));
  const PcmLevels levels = MeasurePcm(pcm);
  EXPECT_GT(levels.rms, kAudibleRms) << n.sound;
  EXPECT_LT(levels.peak, kClipCeiling) << n.sound;
  if (n.database == Shipped().config.databaseName) {
    // Short effects: a sound that hangs on would blur the next move's.
    EXPECT_LE(SoundSeconds(def->second), 2.5) << n.sound;
    // No clip starts or ends on a jump, which would be heard as a click.
    EXPECT_LT(std::fabs(pcm.front()), 0.01f);
    EXPECT_LT(std::fabs(pcm.back()), 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EverySound, ::testing::ValuesIn(AllShipped()),
                         [](const ::testing::TestParamInfo<Named>& info) { return "n" + std::to_string(info.index); });

TEST(SoundContent, TheMusicLoopsForHalfAMinuteWithoutASeam) {
  const SoundDef& def = Shipped().table.at(Shipped().config.bgmDatabase).at(sound::kBgm);
  ASSERT_TRUE(std::holds_alternative<MusicScore>(def));
  EXPECT_GE(SoundSeconds(def), 30.0);
  const Pcm pcm = RenderSound(def, kSoundRate);
  ASSERT_GT(pcm.size(), 2u);
  // The step from the last sample to the first is no bigger than steps inside the piece ...
  float largestStep = 0;
  for (std::size_t i = 1; i < pcm.size(); ++i) largestStep = std::max(largestStep, std::fabs(pcm[i] - pcm[i - 1]));
  EXPECT_LE(std::fabs(pcm.front() - pcm.back()), largestStep);
  // ... and the loop neither fades out at its end nor in at its start.
  const std::size_t half = SampleCount(0.5, kSoundRate);
  const double tail = MeasurePcm(pcm, pcm.size() - half, half).rms;
  const double head = MeasurePcm(pcm, 0, half).rms;
  EXPECT_GT(tail, kAudibleRms);
  EXPECT_GT(head, kAudibleRms);
  EXPECT_LT(std::max(head, tail) / std::min(head, tail), 3.0);
}

}  // namespace
}  // namespace qf::test
