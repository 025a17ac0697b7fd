#pragma once
// Offers the rating popup by itself to a new player: at the second Classic opening on the day
// of the first, and at the second Classic opening of the next day; never after.
#include <cstdint>

#include "engine/Component.h"

namespace qf {

class PreferenceStore;

class RateHelper : public ComponentT<RateHelper> {
 public:
  static constexpr double kRateDelay = 1.0;

  PreferenceStore* prefs = nullptr;  // set by the scene builder
  std::int64_t firstOpenTime = 0;    // local date-time ticks
  int openTimes = 0;
  int secDayOpenTimes = 0;
  bool offerScheduled = false;

  void Rate();

 protected:
  void Start() override;
};

}  // namespace qf
