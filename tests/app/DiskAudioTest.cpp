// The desktop game's sound as a player would hear it: a script played in a window with SDL's
// disk audio driver, which writes the mixed output to a file, and the samples measured. What is
// asserted is whether each mixer is heard, never at which millisecond, so a slow machine
// passes too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "app/Options.h"
#include "engine/Json.h"

namespace qf::test {
namespace {

// The round of the other scenario tests: moving the 1-block at (5, 1) to column 7 lets the
// 1-block above the gap fall into it, and the bottom row clears.
Json ClearingStart(bool effects, bool music) {
  auto block = [](int y, int x, int len, const char* color) {
    return Json{{"parenty", y}, {"blockx", x}, {"blocky", y}, {"lenth", len}, {"color", color},
                {"blockname", std::to_string(y) + "_" + std::to_string(x) + "_" + std::to_string(y)},
                {"gitfactive", false}};
  };
  Json mapdict = Json::object();
  mapdict["3"] = Json::array({block(3, 0, 4, "Pink")});
  mapdict["2"] = Json::array({block(2, 0, 4, "Blue")});
  mapdict["1"] = Json::array({block(1, 0, 4, "Red"), block(1, 4, 1, "Pink"), block(1, 5, 1, "Yellow")});
  mapdict["0"] = Json::array({block(0, 0, 4, "Green"), block(0, 4, 3, "Blue")});
  const Json round{{"totalscore", 1}, {"baselevelscore", 10}, {"comboCount", 0}, {"level", 1}, {"mapdict", mapdict}};
  return Json{{"cmd", "start"},
              {"prefs", {{"bestScore", 100}, {"turnOnSoundEffects", effects ? 1 : 0}, {"turnOnBgm", music ? 1 : 0},
                         {"classicProgress", DumpCompact(round)}}}};
}

struct Heard {
  double seconds = 0;
  double audibleSeconds = 0;  // in 10 ms windows above -50 dBFS
  double peak = 0;
};

class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("qf-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir_ / "out.raw").c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  Heard Play(const std::vector<Json>& script) {
    {
      std::ofstream f(dir_ / "script.jsonl");
      for (const Json& line : script) f << DumpCompact(line) << "\n";
    }
    Options o;
    o.run = Options::Run::Window;
    o.script = (dir_ / "script.jsonl").string();
    o.width = 180;
    o.height = 320;
    EXPECT_EQ(RunDesktop(o), 0);
    std::ifstream in(dir_ / "out.raw", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    Heard h;
    constexpr std::size_t kWindow = 441;  // frames: 10 ms
    const std::size_t frames = s.size() / 2;
    h.seconds = static_cast<double>(frames) / 44100.0;
    for (std::size_t at = 0; at + kWindow <= frames; at += kWindow) {
      double sum = 0;
      for (std::size_t i = at; i < at + kWindow; ++i) {
        const double v = s[2 * i] / 32768.0;
        sum += v * v;
        h.peak = std::max(h.peak, std::fabs(v));
      }
      if (std::sqrt(sum / kWindow) > 0.003) h.audibleSeconds += 0.01;
    }
    return h;
  }

  std::filesystem::path dir_;
};

const Json kClear{{"cmd", "drag"}, {"x", 5}, {"y", 1}, {"to", 7}};
Json Advance(double s) { return Json{{"cmd", "advance"}, {"seconds", s}}; }

TEST_F(DiskAudio, ARowClearIsHeardWithTheEffectsOn) {
  const Heard h = Play({ClearingStart(true, false), Advance(1.2), kClear, Advance(1.5)});
  EXPECT_GT(h.seconds, 2.0);
  // The start jingle, the drop and the sweep of the clear: well over a second of sound.
  EXPECT_GT(h.audibleSeconds, 1.0);
  EXPECT_LT(h.peak, 0.99);
}

TEST_F(DiskAudio, WithBothSwitchesOffTheRoundIsSilent) {
  const Heard h = Play({ClearingStart(false, false), Advance(1.2), kClear, Advance(1.5)});
  EXPECT_GT(h.seconds, 2.0);
  EXPECT_EQ(h.audibleSeconds, 0.0);
  EXPECT_EQ(h.peak, 0.0);
}

TEST_F(DiskAudio, WithOnlyTheEffectsOffTheMusicIsStillThere) {
  const Heard h = Play({ClearingStart(false, true), Advance(1.2), kClear, Advance(2.0)});
  // The music starts a second into the round and plays on.
  EXPECT_GT(h.audibleSeconds, 1.5);
}

TEST_F(DiskAudio, SwitchingTheEffectsOnDuringASoundMakesItsRemainderAudible) {
  // The start jingle (0.95 s) begins muted; the switch goes on a tenth of a second into it.
  const Heard switched = Play({ClearingStart(false, false), Advance(0.1),
                               Json{{"cmd", "setting"}, {"name", "turnOnSoundEffects"}, {"on", true}}, Advance(1.5)});
  EXPECT_GT(switched.audibleSeconds, 0.2);
  EXPECT_LT(switched.audibleSeconds, 0.95);
}

}  // namespace
}  // namespace qf::test
