#pragma once
// The desktop's haptics and attribution: a desktop has no vibration motor and the game sends no
// installs or events anywhere from it, so the calls are accepted and dropped. Unlike the
// headless driver's recording sinks they keep nothing, so a long session does not grow.
#include "platform/Platform.h"

namespace qf {

class DesktopHaptics final : public Haptics {
 public:
  void Trigger(HapticKind) override {}
  void Vibrate() override {}
  void DefaultVibrate() override {}
  void Prepare() override {}
  void Release() override {}
};

class DesktopAttribution final : public AttributionSink {
 public:
  void Start(const std::string&) override {}
  void LogEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
};

}  // namespace qf
