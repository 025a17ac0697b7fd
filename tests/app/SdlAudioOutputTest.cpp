// Without a usable device the desktop game runs silent: opening says so in one line, and the
// game's calls are taken and dropped.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/SdlAudioOutput.h"
#include "app/SdlSystem.h"
#include "engine/Log.h"

namespace qf::test {
namespace {

TEST(SdlAudioOutput, TheDummyDriverMeansSilenceAndOneLine) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto sdl = SdlSystem::Start(SdlSystem::Display::Headless);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SoundTable table;
  table["Effects"]["ping"] = TonePatch{};
  Log log;
  SdlAudioOutput out(table, log);
  out.Start(AudioBus::Effects, "Effects", "ping");  // before the device: kept for a moment
  EXPECT_FALSE(out.Open());
  EXPECT_FALSE(out.Open());
  out.Start(AudioBus::Effects, "Effects", "ping");
  out.Start(AudioBus::Music, "Effects", "ping");
  out.SetGain(AudioBus::Effects, 0.5f);
  out.Update();
  out.StopMusic();
  const auto lines = log.Drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].error) << "no device is not an error";
  EXPECT_NE(lines[0].text.find("the game runs silent"), std::string::npos) << lines[0].text;
}

}  // namespace
}  // namespace qf::test
