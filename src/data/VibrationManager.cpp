/*
 * Forwards each trigger to the Haptics given at construction, which must outlive this object
 * because its destructor still calls Release. Only the selection tick checks the settings first.
 */
#include "data/VibrationManager.h"

namespace qf {

VibrationManager::VibrationManager(Haptics& haptics, const Settings& settings)
    : haptics_(haptics), settings_(settings) {
  // Copying is deleted in the header, so each Prepare here is matched by a single Release.
  haptics_.Prepare();
}

VibrationManager::~VibrationManager() { haptics_.Release(); }

void VibrationManager::TriggerDefault() { haptics_.DefaultVibrate(); }
void VibrationManager::TriggerVibrate() { haptics_.Vibrate(); }

void VibrationManager::TriggerSelection() {
  // Read at each call, so a changed switch takes effect from the next tick.
  if (!settings_.turnOnVibration) return;
  haptics_.Trigger(HapticKind::Selection);
}

void VibrationManager::TriggerSuccess() { haptics_.Trigger(HapticKind::Success); }
void VibrationManager::TriggerWarning() { haptics_.Trigger(HapticKind::Warning); }
void VibrationManager::TriggerFailure() { haptics_.Trigger(HapticKind::Failure); }
void VibrationManager::TriggerLightImpact() { haptics_.Trigger(HapticKind::LightImpact); }
void VibrationManager::TriggerMediumImpact() { haptics_.Trigger(HapticKind::MediumImpact); }
void VibrationManager::TriggerHeavyImpact() { haptics_.Trigger(HapticKind::HeavyImpact); }

}  // namespace qf
