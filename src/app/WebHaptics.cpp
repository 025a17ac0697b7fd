#include "app/WebHaptics.h"

#include <emscripten.h>

namespace qf {

namespace {

// A browser that refuses (no motor, no user gesture yet) just returns false.
EM_JS(void, qf_vibrate, (int ms), {
  if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') navigator.vibrate(ms);
});

// One motor only: the pulse's length carries what the desktop's two motors' strength does.
// Short throughout, as on the desktop: feedback, not an alarm.
int PulseMs(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return 10;
    case HapticKind::Success: return 30;
    case HapticKind::Warning: return 40;
    case HapticKind::Failure: return 60;
    case HapticKind::LightImpact: return 15;
    case HapticKind::MediumImpact: return 25;
    case HapticKind::HeavyImpact: return 40;
  }
  return 0;
}

}  // namespace

void WebHaptics::Trigger(HapticKind kind) {
  if (const int ms = PulseMs(kind); ms > 0) qf_vibrate(ms);
}
void WebHaptics::Vibrate() { qf_vibrate(150); }
void WebHaptics::DefaultVibrate() { qf_vibrate(200); }

}  // namespace qf
