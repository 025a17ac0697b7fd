// The sound table loader: good sounds load, a bad one is logged with its reason and left out
// while its neighbours load, and a file that is not a table gives no sounds and one line.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "platform/SoundTableLoader.h"

namespace qf::test {
namespace {

const char* kGoodTone = R"({"wave":"sine","duration":0.2,"gain":0.5,"pitch":[[0,440],[0.2,880]],"volume":[[0,0],[0.01,1],[0.2,0]]})";
const char* kGoodMusic =
    R"({"music":{"tempo":120,"beatsPerBar":4,"bars":2,"gain":0.5,"tracks":[{"instrument":{"wave":"triangle"},"notes":[[0,60,1],[4,64,2]]}]}})";

// The document is spliced from text: the brace before "BGM" closes "Effects", and the last two
// close "BGM" and the root. ReadsEffects checks both kinds of sound, since an entry is either a
// TonePatch or a MusicScore.
TEST(SoundTableLoader, ReadsEffectsAndMusicIntoTheirDatabases) {
  Log log;
  const SoundTable t = ParseSoundTable(std::string(R"({"Effects":{"ping":)") + kGoodTone + R"(},"BGM":{"loop":)" +
                                           kGoodMusic + "}}",
                                       "sounds.json", log);
  EXPECT_EQ(log.ErrorCount(), 0);
  ASSERT_EQ(t.count("Effects"), 1u);
  // at() throws when the database or the sound is absent, and std::get throws when the entry was
  // loaded as the other kind, so this line also checks that "ping" became a tone and not a score.
  const TonePatch& ping = std::get<TonePatch>(t.at("Effects").at("ping"));
  EXPECT_EQ(ping.wave, Waveform::Sine);
  EXPECT_DOUBLE_EQ(ping.duration, 0.2);
  ASSERT_EQ(ping.pitch.size(), 2u);
  EXPECT_DOUBLE_EQ(ping.pitch[1].v, 880);
  const MusicScore& loop = std::get<MusicScore>(t.at("BGM").at("loop"));
  EXPECT_DOUBLE_EQ(loop.Seconds(), 4.0);  // two bars of four beats at 120 a minute
  ASSERT_EQ(loop.tracks.size(), 1u);
  EXPECT_EQ(loop.tracks[0].notes.size(), 2u);
  EXPECT_EQ(loop.tracks[0].notes[1].midi, 64);
}

// One sound the loader must refuse. The entry is raw JSON, pasted in as the value of "bad", so it
// must be well-formed by itself: a syntax error would spoil the whole document and its neighbours
// with it.
struct BadSound {
  const char* name;
  const char* entry;
  const char* reason;  // part of the logged line
};

// Some rows also fix which complaint wins. MusicTooLong has an empty track list, which
// MusicNoTracks shows to be an error too, yet the loop length must be the reason logged.
// MusicWithOtherMembers uses 'duration', a valid member of a tone, to show that it is refused
// beside "music".
const BadSound kBadSounds[] = {
    {"NotAnObject", R"([1,2])", "must be an object of parameters"},
    {"NoDuration", R"({"wave":"sine"})", "'duration' is missing"},
    {"UnknownMember", R"({"duration":0.2,"pich":[[0,440]]})", "unknown member 'pich'"},
    {"UnknownWave", R"({"duration":0.2,"wave":"organ"})", "'wave' must be"},
    {"TooLong", R"({"duration":60})", "'duration' must be a number from"},
    {"LoudGain", R"({"duration":0.2,"gain":1.5})", "'gain' must be a number from 0 to 1"},
    {"ZeroPitch", R"({"duration":0.2,"pitch":[[0,0]]})", "'pitch' must be a list"},
    {"TimesBackwards", R"({"duration":0.2,"volume":[[0.1,1],[0.05,0]]})", "the times of 'volume' go backwards"},
    {"ArpeggioNotNumbers", R"({"duration":0.2,"arpeggio":["C","E"]})", "'arpeggio' must be a list of semitone"},
    {"MusicNoTracks", R"({"music":{"tempo":90,"tracks":[]}})", "'tracks' must be a list of tracks"},
    {"MusicNoteOutside", R"({"music":{"bars":1,"tracks":[{"instrument":{},"notes":[[4,60,1]]}]}})",
     "each note is [beat within the loop"},
    {"MusicTooLong", R"({"music":{"tempo":20,"bars":512,"tracks":[]}})", "the loop may last at most"},
    {"MusicWithOtherMembers", R"({"music":{},"duration":1})", "unknown member 'duration'"},
};

class BadSounds : public ::testing::TestWithParam<BadSound> {};

// The bad entry sits between two good tones, so a loader that gives up at the first error loses
// "after", and one that discards the whole database loses "before" as well.
TEST_P(BadSounds, AreLoggedAndSkippedWhileTheirNeighboursLoad) {
  const BadSound& c = GetParam();
  Log log;
  const SoundTable t = ParseSoundTable(std::string(R"({"Effects":{"before":)") + kGoodTone + R"(,"bad":)" + c.entry +
                                           R"(,"after":)" + kGoodTone + "}}",
                                       "sounds.json", log);
  ASSERT_EQ(t.count("Effects"), 1u);
  EXPECT_EQ(t.at("Effects").count("bad"), 0u);
  EXPECT_EQ(t.at("Effects").count("before"), 1u);
  EXPECT_EQ(t.at("Effects").count("after"), 1u);
  const auto lines = log.Drain();
  // Exactly one line means that the good neighbours logged nothing and the bad sound was reported
  // once. It must hold before lines[0] is read.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].error);
  EXPECT_NE(lines[0].text.find("sounds.json: sound 'bad' of 'Effects': "), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find("it is skipped"), std::string::npos) << lines[0].text;
}

// The row's name becomes the test's name, so it must be unique in the table and use only letters,
// digits and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Table, BadSounds, ::testing::ValuesIn(kBadSounds),
                         [](const ::testing::TestParamInfo<BadSound>& i) { return std::string(i.param.name); });

// The first two texts do not parse, while the other two are valid JSON whose root is not an
// object. Both kinds must end the same way, with an empty table.
TEST(SoundTableLoader, AFileThatIsNoTableGivesNoSoundsAndOneLine) {
  for (const char* text : {"", "{\"Effects\":", "[]", "42"}) {
    Log log;
    EXPECT_TRUE(ParseSoundTable(text, "sounds.json", log).empty()) << text;
    EXPECT_EQ(log.ErrorCount(), 1) << text;
  }
  Log log;
  // One level down, the damage stays local: "Effects" is a list, so it is left out with one error,
  // while the empty "BGM" object is valid and stays as a database without sounds.
  const SoundTable t = ParseSoundTable(R"({"Effects":[],"BGM":{}})", "sounds.json", log);
  EXPECT_EQ(t.count("Effects"), 0u);
  EXPECT_EQ(t.count("BGM"), 1u);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(SoundTableLoader, AMissingFileIsOneLine) {
  Log log;
  EXPECT_TRUE(LoadSoundTable("/nonexistent/sounds.json", log).empty());
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace qf::test
