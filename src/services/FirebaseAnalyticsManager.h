#pragma once
// Starts the analytics SDK once its dependencies are checked; the game sends it no events.
#include "engine/Component.h"

namespace qf {

class AnalyticsSdk;

class FirebaseAnalyticsManager : public ComponentT<FirebaseAnalyticsManager> {
 public:
  AnalyticsSdk* analytics = nullptr;  // set in the scene

 protected:
  void Awake() override;
};

}  // namespace qf
