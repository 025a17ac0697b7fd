#include "services/FirebaseAnalyticsManager.h"

#include <string>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace qf {

void StartAnalytics(AnalyticsSdk& sdk, Log& log) {
  AnalyticsSdk* analytics = &sdk;
  Log* lines = &log;
  // The completion touches nothing of the game: it starts the SDK or says why it cannot.
  sdk.CheckDependencies([analytics, lines](int status) {
    if (status == 0)
      analytics->StartDefaultApp();
    else
      lines->Info("Could not resolve all analytics dependencies: " + std::to_string(status));
  });
}

void FirebaseAnalyticsManager::Awake() {
  if (analytics) StartAnalytics(*analytics, engine().log());
}

}  // namespace qf
