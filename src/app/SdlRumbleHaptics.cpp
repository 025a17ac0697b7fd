#include "app/SdlRumbleHaptics.h"

#include <algorithm>

namespace qf {

namespace {
struct Pulse {
  float low, high;  // the two motors, 0 ... 1
  Uint32 ms;
};

// Light and short throughout: feedback, not an earthquake. The selection tick (the combo) is
// the lightest, the impacts grow, the notifications last a little longer.
Pulse PulseOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return {0.0f, 0.30f, 35};
    case HapticKind::Success:
      return {0.15f, 0.40f, 90};
    case HapticKind::Warning:
      return {0.30f, 0.30f, 120};
    case HapticKind::Failure:
      return {0.45f, 0.25f, 150};
    case HapticKind::LightImpact:
      return {0.10f, 0.25f, 40};
    case HapticKind::MediumImpact:
      return {0.25f, 0.35f, 60};
    case HapticKind::HeavyImpact:
      return {0.45f, 0.45f, 80};
  }
  return {0, 0, 0};
}

Uint16 Motor(float level) { return static_cast<Uint16>(std::clamp(level, 0.0f, 1.0f) * 65535.0f); }
}  // namespace

SdlRumbleHaptics::~SdlRumbleHaptics() {
  Release();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumbleHaptics::Start() {
  if (started_) return;
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (started_) OpenFirst();
}

void SdlRumbleHaptics::OpenFirst() {
  if (controller_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (controller_) return;
  }
}

void SdlRumbleHaptics::HandleEvent(const SDL_Event& e) {
  if (!started_) return;
  if (e.type == SDL_CONTROLLERDEVICEADDED) OpenFirst();
  if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
      SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == e.cdevice.which) {
    Release();
    OpenFirst();
  }
}

void SdlRumbleHaptics::Release() {
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
}

void SdlRumbleHaptics::Rumble(float low, float high, Uint32 ms) {
  if (!controller_) return;
  // A controller without motors says so by failing; that is the same as having none.
  SDL_GameControllerRumble(controller_, Motor(low), Motor(high), ms);
}

void SdlRumbleHaptics::Trigger(HapticKind kind) {
  const Pulse p = PulseOf(kind);
  Rumble(p.low, p.high, p.ms);
}

void SdlRumbleHaptics::Vibrate() { Rumble(0.35f, 0.35f, 150); }
void SdlRumbleHaptics::DefaultVibrate() { Rumble(0.40f, 0.40f, 200); }

}  // namespace qf
