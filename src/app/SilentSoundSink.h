#pragma once
// The desktop's sound sink until the game synthesises its own sounds: the game's calls arrive
// and are accepted, and nothing is heard. Audio synthesis comes with the sound work; this sink
// keeps no record, unlike the headless driver's, so a long session does not grow.
#include "platform/Platform.h"

namespace qf {

class SilentSoundSink final : public SoundSink {
 public:
  void Play(const std::string&, const std::string&) override {}
  void SetMixerVolume(const std::string&, float) override {}
};

}  // namespace qf
