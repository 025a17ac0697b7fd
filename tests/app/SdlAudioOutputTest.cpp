// Without a usable device the desktop game runs silent: opening says so in one line, and the
// game's calls are taken and dropped.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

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


TEST(SdlAudioOutput, AWorkingDeviceLoadsTheMixerAndPlays) {
  // SDL's disk driver is a device that writes what is mixed to a file.
  const std::string file = ::testing::TempDir() + "quillfall-mixed.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  auto sdl = SdlSystem::Start(SdlSystem::Display::Headless);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SoundTable table;
  TonePatch tone;
  tone.pitch = {{0, 440}};
  tone.volume = {{0, 1}, {1, 1}};
  table["Effects"]["ping"] = tone;
  Log log;
  {
    SdlAudioOutput out(table, log);
    ASSERT_TRUE(out.Open()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    out.WaitForClips();
    out.Start(AudioBus::Effects, "Effects", "ping");
    out.SetGain(AudioBus::Effects, 1.0f);
    for (int i = 0; i < 50; ++i) {
      out.Update();
      SDL_Delay(2);
    }
  }
  unsetenv("SDL_AUDIODRIVER");
  for (const LogLine& l : log.Drain()) EXPECT_EQ(l.text.find("silent"), std::string::npos) << l.text;
  // Something was mixed: the file holds samples that are not all zero.
  std::FILE* f = std::fopen(file.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::int16_t buf[4096];
  bool heard = false;
  for (std::size_t n; !heard && (n = std::fread(buf, sizeof buf[0], 4096, f)) > 0;)
    for (std::size_t i = 0; i < n && !heard; ++i) heard = buf[i] != 0;
  std::fclose(f);
  std::remove(file.c_str());
  EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace qf::test
