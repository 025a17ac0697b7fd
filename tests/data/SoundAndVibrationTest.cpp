// Sounds go to the configured database whatever the switches say; only the selection tick
// obeys the vibration switch; the haptic generators live as long as the service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ServicesFixture.h"
#include "data/MasterManager.h"
#include "data/MySoundManager.h"
#include "data/Settings.h"
#include "data/VibrationManager.h"

namespace qf::test {
namespace {

using Played = std::vector<std::pair<std::string, std::string>>;
using Events = std::vector<std::string>;

// The settings share the fixture's prefs and sound, so a mute made here shows in the same recorder
// that the player under test uses.
struct SoundAndVibrationTest : ServicesFixture {
  Settings settings{prefs, device, sound, Mode::Classic};
};

TEST_F(SoundAndVibrationTest, SoundPlaysFromTheConfiguredDatabaseEvenWhenEffectsAreMuted) {
  MySoundManager player(sound, "Sfx");
  settings.LoadSettings();
  player.PlaySound("消除");
  settings.MuteAudioEffects();
  player.PlaySound("combo1");  // heard or not is the muted mixer's business
  player.PlaySound("no such sound");
  // All three requests arrive in order with the database name added. Muting does not filter them,
  // and an unknown sound name is passed on unchecked.
  EXPECT_EQ(sound.played(), (Played{{"Sfx", "消除"}, {"Sfx", "combo1"}, {"Sfx", "no such sound"}}));
  EXPECT_EQ(sound.MixerVolume(kEffectsMixer), -80.f);
}

// A gated trigger must stay silent while the vibration switch is off; the others fire either way.
struct TriggerCase {
  const char* name;
  void (VibrationManager::*trigger)();
  const char* event;
  bool gated;
};

class VibrationTriggers : public SoundAndVibrationTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(VibrationTriggers, FiresItsKindAndOnlySelectionObeysTheSwitch) {
  const TriggerCase& c = GetParam();
  VibrationManager vibration(haptics, settings);
  // Construction already recorded a Prepare event. Clearing it leaves only what the trigger adds.
  haptics.Clear();

  settings.turnOnVibration = true;
  (vibration.*c.trigger)();
  EXPECT_EQ(haptics.events(), Events{c.event});

  haptics.Clear();
  // The field changes after the manager was built, so the manager has to read the switch at each
  // trigger and not keep a value from its construction.
  settings.turnOnVibration = false;
  (vibration.*c.trigger)();
  // With the switch off, Selection leaves the list empty, while Success still gives one Success
  // event.
  EXPECT_EQ(haptics.events(), c.gated ? Events{} : Events{c.event});
}

// The last argument names each test after its case. GoogleTest requires these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VibrationTriggers,
    ::testing::Values(TriggerCase{"Default", &VibrationManager::TriggerDefault, "DefaultVibrate", false},
                      TriggerCase{"Vibrate", &VibrationManager::TriggerVibrate, "Vibrate", false},
                      TriggerCase{"Selection", &VibrationManager::TriggerSelection, "Selection", true},
                      TriggerCase{"Success", &VibrationManager::TriggerSuccess, "Success", false},
                      TriggerCase{"Warning", &VibrationManager::TriggerWarning, "Warning", false},
                      TriggerCase{"Failure", &VibrationManager::TriggerFailure, "Failure", false},
                      TriggerCase{"LightImpact", &VibrationManager::TriggerLightImpact, "LightImpact", false},
                      TriggerCase{"MediumImpact", &VibrationManager::TriggerMediumImpact, "MediumImpact", false},
                      TriggerCase{"HeavyImpact", &VibrationManager::TriggerHeavyImpact, "HeavyImpact", false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST_F(SoundAndVibrationTest, GeneratorsArePreparedOnCreationAndReleasedOnDestruction) {
  {
    // The inner scope ends the manager's life before the final check, so that its Release event is
    // already recorded.
    VibrationManager vibration(haptics, settings);
    EXPECT_EQ(haptics.events(), Events{"Prepare"});
  }
  EXPECT_EQ(haptics.events(), (Events{"Prepare", "Release"}));
}

TEST_F(SoundAndVibrationTest, StoredVibrationSwitchGatesTheComboTickThroughTheRegistry) {
  // The stored 0 reaches the switch only through LoadSettings, so it is written first and loaded
  // before the first trigger.
  prefs.SetInt("turnOnVibration", 0);
  auto registry = std::make_unique<MasterManager>(prefs, log, platform, config);
  MasterManager::Settings()->LoadSettings();
  // Building the registry also prepares the generators, and that event would spoil the comparison
  // below.
  haptics.Clear();
  MasterManager::VibrationManager()->TriggerSelection();
  MasterManager::VibrationManager()->TriggerHeavyImpact();
  EXPECT_EQ(haptics.events(), Events{"HeavyImpact"});

  // The change is made through the Settings accessor and seen by the vibration manager, which
  // shows that both use the same settings object. The list was not cleared, so the earlier
  // HeavyImpact is still in front.
  MasterManager::Settings()->turnOnVibration = true;
  MasterManager::VibrationManager()->TriggerSelection();
  EXPECT_EQ(haptics.events(), (Events{"HeavyImpact", "Selection"}));
}

}  // namespace
}  // namespace qf::test
