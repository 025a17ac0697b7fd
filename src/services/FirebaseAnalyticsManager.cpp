#include "services/FirebaseAnalyticsManager.h"

#include <string>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace qf {

void FirebaseAnalyticsManager::Awake() {
  if (!analytics) return;
  AnalyticsSdk* sdk = analytics;
  Log* log = &engine().log();
  // The completion touches nothing of the game: it starts the SDK or says why it cannot.
  sdk->CheckDependencies([sdk, log](int status) {
    if (status == 0)
      sdk->StartDefaultApp();
    else
      log->Info("Could not resolve all analytics dependencies: " + std::to_string(status));
  });
}

}  // namespace qf
