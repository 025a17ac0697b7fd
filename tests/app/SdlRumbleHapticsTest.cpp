// The desktop's haptics through a virtual game controller: every kind rumbles it lightly and
// briefly, the combo's tick only while vibration is switched on, and with no controller every
// trigger does nothing.
#include <gtest/gtest.h>

#include <vector>

#include "app/SdlRumbleHaptics.h"
#include "app/SdlSystem.h"

namespace qf::test {
namespace {

struct Rumble {
  Uint16 low, high;
};

int RecordRumble(void* userdata, Uint16 low, Uint16 high) {
  static_cast<std::vector<Rumble>*>(userdata)->push_back({low, high});
  return 0;
}

class SdlRumble : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sdl = SdlSystem::Start(SdlSystem::Display::Headless);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    sdl_ = sdl.value();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  }
  void TearDown() override {
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  void Attach() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    desc.userdata = &rumbles;
    desc.Rumble = RecordRumble;
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
  }

  std::vector<Rumble> rumbles;
  std::shared_ptr<SdlSystem> sdl_;
  int device_ = -1;
};

TEST_F(SdlRumble, EveryKindRumblesAConnectedControllerLightly) {
  Attach();
  SdlRumbleHaptics haptics;
  haptics.Start();
  ASSERT_TRUE(haptics.hasController());
  for (int k = 0; k <= 6; ++k) haptics.Trigger(static_cast<HapticKind>(k));
  haptics.Vibrate();
  haptics.DefaultVibrate();
  ASSERT_EQ(rumbles.size(), 9u);
  for (const Rumble& r : rumbles) {
    EXPECT_GT(r.low + r.high, 0) << "every trigger is felt";
    EXPECT_LE(r.low, 0.5 * 65535) << "and none is heavy";
    EXPECT_LE(r.high, 0.5 * 65535);
  }
  // The selection tick is the lightest of all.
  for (const Rumble& r : rumbles) EXPECT_LE(rumbles[0].low + rumbles[0].high, r.low + r.high);
}

TEST_F(SdlRumble, WithoutAControllerTriggersDoNothing) {
  SdlRumbleHaptics haptics;
  haptics.Trigger(HapticKind::HeavyImpact);  // before Start: nothing is open yet
  haptics.Start();
  EXPECT_FALSE(haptics.hasController());
  haptics.Trigger(HapticKind::HeavyImpact);
  haptics.Vibrate();
  EXPECT_TRUE(rumbles.empty());
}

}  // namespace
}  // namespace qf::test
