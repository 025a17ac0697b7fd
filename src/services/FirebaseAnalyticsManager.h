#pragma once
// Starts the analytics SDK once its dependencies are checked; the game sends it no events.
#include "engine/Component.h"

namespace qf {

class AnalyticsSdk;
class Log;

// What the component does as it comes into being; the start-up of a run that skips the loader's
// scene (the driver's, the tests') calls it directly. Once per run of the app.
void StartAnalytics(AnalyticsSdk& sdk, Log& log);

class FirebaseAnalyticsManager : public ComponentT<FirebaseAnalyticsManager> {
 public:
  AnalyticsSdk* analytics = nullptr;  // set in the scene

 protected:
  void Awake() override;
};

}  // namespace qf
