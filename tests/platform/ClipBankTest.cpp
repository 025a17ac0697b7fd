// The clip bank renders the same samples as the synthesiser, on the spot or on its worker, and
// asking for a clip never waits.
#include <gtest/gtest.h>

#include "platform/ClipBank.h"

namespace qf::test {
namespace {

// Clips of one small table, a tone and a bar of music, are rendered by banks that work at once, on
// a worker, or in slices the caller drives. What the banks hand out is compared with a direct
// RenderSound of the same entry, so the synthesiser is the reference. MusicRender is stepped by
// hand against RenderMusic, and the last test destroys a bank nobody waited for.
SoundTable SmallTable() {
  SoundTable t;
  TonePatch ping;
  ping.duration = 0.1;
  ping.pitch = {{0, 660}};
  t["Effects"]["ping"] = ping;
  MusicScore loop;
  loop.tempo = 240;
  loop.bars = 1;
  loop.tracks = {Track{Instrument{}, {Note{0, 60, 1}, Note{2, 67, 1}}}};
  t["BGM"]["loop"] = loop;
  return t;
}

TEST(ClipBank, RendersEverySoundOfTheTableAsTheSynthesiserDoes) {
  const SoundTable t = SmallTable();
  ClipBank bank(t, 22050, ClipBank::Render::Now);
  EXPECT_TRUE(bank.AllReady());
  const Pcm* ping = bank.Find("Effects", "ping");
  ASSERT_NE(ping, nullptr);
  EXPECT_EQ(*ping, RenderSound(t.at("Effects").at("ping"), 22050));
  const Pcm* loop = bank.Find("BGM", "loop");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->size(), 22050u);  // one bar of four beats at 240 a minute
  EXPECT_EQ(bank.Find("Effects", "loop"), nullptr);
  EXPECT_FALSE(bank.Holds("Effects", "loop"));
  EXPECT_TRUE(bank.FindStereo16("Effects", "ping")->empty()) << "only when asked for";
}

TEST(ClipBank, OnItsWorkerItKeepsTheDevicesFormOnlyAndAnswersWithoutWaiting) {
  const SoundTable t = SmallTable();
  ClipBank bank(t, kSoundRate, ClipBank::Render::OnWorker, ClipBank::Form::Stereo16);
  (void)bank.FindStereo16("BGM", "loop");  // may be there or not yet; it never blocks
  // Until the worker is done a clip may still be missing, and the lookups below are dereferenced
  // without a null check.
  bank.Wait();
  ASSERT_TRUE(bank.AllReady());
  for (const char* db : {"Effects", "BGM"}) {
    const std::string sound = db == std::string("BGM") ? "loop" : "ping";
    const Pcm mono = RenderSound(t.at(db).at(sound), kSoundRate);
    const std::vector<std::int16_t>& stereo = *bank.FindStereo16(db, sound);
    ASSERT_FALSE(mono.empty());
    ASSERT_EQ(stereo.size(), mono.size() * 2) << sound;
    for (std::size_t i = 0; i < mono.size(); ++i) {
      ASSERT_EQ(stereo[2 * i], stereo[2 * i + 1]);
      // One 16-bit step of tolerance accepts rounding or truncation: 0.5 scales to 16383.5, and
      // both 16383 and 16384 pass.
      ASSERT_NEAR(stereo[2 * i] / 32767.0, mono[i], 1.0 / 32767.0);
    }
    EXPECT_TRUE(bank.Find(db, sound)->empty()) << "the floats are let go once converted";
  }
}

TEST(ClipBank, InSlicesItRendersOnlyWhenAskedAPieceAtATimeTheSameSamples) {
  SoundTable t = SmallTable();
  // A loop of many notes, so the music really is cut into pieces.
  MusicScore& loop = std::get<MusicScore>(t["BGM"]["loop"]);
  loop.bars = 4;
  for (int beat = 0; beat < 16; ++beat) loop.tracks[0].notes.push_back(Note{static_cast<double>(beat), 60 + beat % 7, 0.5});
  ClipBank bank(t, kSoundRate, ClipBank::Render::InSlices);
  EXPECT_EQ(bank.Find("Effects", "ping"), nullptr) << "nothing before the first slice";
  int pieces = 0;
  // Returning false ends the slice after the piece just rendered; returning true, as in the last
  // check, lets the bank go on.
  const auto onePiece = [&] {
    ++pieces;
    return false;
  };
  int calls = 0;
  while (!bank.RenderSome(onePiece)) {
    ASSERT_LT(++calls, 100) << "the bank never finished";
    // The short effect comes first; the music is there only once its last note is in.
    EXPECT_NE(bank.Find("Effects", "ping"), nullptr);
    EXPECT_EQ(bank.Find("BGM", "loop"), nullptr);
  }
  // The call that finishes leaves the loop before the increment, so this counts unfinished slices
  // only; the music has 18 notes to spread over them.
  EXPECT_GE(calls, 10) << "the music came in one piece";
  EXPECT_EQ(*bank.Find("Effects", "ping"), RenderSound(t.at("Effects").at("ping"), kSoundRate));
  EXPECT_EQ(*bank.Find("BGM", "loop"), RenderSound(t.at("BGM").at("loop"), kSoundRate)) << "cut into pieces, same samples";
  EXPECT_TRUE(bank.RenderSome([] { return true; })) << "a finished bank stays finished";
}

TEST(MusicRender, AnyCutIntoStepsGivesTheWholeRendersSamples) {
  const SoundTable t = SmallTable();
  const MusicScore& loop = std::get<MusicScore>(t.at("BGM").at("loop"));
  const Pcm whole = RenderMusic(loop, 22050);
  for (const std::size_t step : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
    MusicRender r(loop, 22050);
    // Counts the steps that return false. With a step of 1 the first call leaves a note over and
    // the second finishes, giving 1; a step of 5 asks for more notes than there are and must stop
    // at the end.
    int steps = 0;
    while (!r.Step(step)) ++steps;
    EXPECT_EQ(r.Finish(), whole) << step;
    EXPECT_EQ(steps, step == 1 ? 1 : 0) << "two notes: a step of one falls short once, a bigger one never";
  }
}

TEST(ClipBank, GoingAwayWhileTheWorkerRendersIsSafe) {
  SoundTable t = SmallTable();
  for (int i = 0; i < 20; ++i) t["BGM"]["loop" + std::to_string(i)] = t["BGM"]["loop"];
  // With 22 sounds queued the worker is likely still busy when the scope ends. The table is
  // declared first, so it outlives the bank.
  ClipBank bank(t, kSoundRate, ClipBank::Render::OnWorker);
}

}  // namespace
}  // namespace qf::test
