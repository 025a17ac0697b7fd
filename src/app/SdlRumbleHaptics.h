#pragma once
// Haptics on the desktop: a connected game controller rumbles, short and light; without one
// every trigger does nothing. The controller subsystem is started after the first frame, since
// scanning for devices would hold up the start.
#include <SDL.h>

#include "platform/Platform.h"

namespace qf {

class SdlRumbleHaptics final : public Haptics {
 public:
  SdlRumbleHaptics() = default;
  ~SdlRumbleHaptics() override;
  SdlRumbleHaptics(const SdlRumbleHaptics&) = delete;
  SdlRumbleHaptics& operator=(const SdlRumbleHaptics&) = delete;

  // Starts SDL's controller support and takes the first controller there is.
  void Start();
  // Controllers plugged in or pulled out while the game runs.
  void HandleEvent(const SDL_Event& e);

  void Trigger(HapticKind kind) override;
  void Vibrate() override;
  void DefaultVibrate() override;
  void Prepare() override {}  // controllers need no warming up
  void Release() override;

  bool hasController() const { return controller_ != nullptr; }

 private:
  void OpenFirst();
  void Rumble(float low, float high, Uint32 ms);

  bool started_ = false;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace qf
