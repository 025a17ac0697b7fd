/*
 * Builds the shared services in one place, passes each the platform part, settings or
 * configuration it works with, and serves them through static accessors. An accessor asks for the
 * live registry on every call, so once the registry is destroyed callers get null instead of a
 * stale pointer.
 */
#include "data/MasterManager.h"

#include "data/ContentPath.h"

namespace qf {

// Members are initialised in the header's declaration order, not in the order of this list.
// `settings` must stay declared first, because inventory, textRepo and vibrationManager are all
// built from `*settings`.
MasterManager::MasterManager(PreferenceStore& prefs, Log& log, Platform& platform, const GameConfig& config)
    : settings(std::make_unique<qf::Settings>(prefs, platform.device, platform.sound, config.settings.initialMode)),
      inventory(std::make_unique<qf::Inventory>(prefs, *settings, config.inventory)),
      textRepo(std::make_unique<qf::TextRepo>(*settings, log, ContentPath("language-config.csv"))),
      mySoundManager(std::make_unique<qf::MySoundManager>(platform.sound, config.sound.databaseName)),
      vibrationManager(std::make_unique<qf::VibrationManager>(platform.haptics, *settings)),
      appsflyerManager(std::make_unique<qf::AppsflyerManager>(platform.attribution, config.attribution.devKey, log)) {
  inventory->SetGameService(&platform.games, config.leaderboard, &log);
}

namespace {

// The member pointer selects the service, which keeps the null check on the registry in one place
// for all the accessors.
template <class Service>
Service* Field(std::unique_ptr<Service> MasterManager::*field) {
  MasterManager* registry = MasterManager::Instance();
  return registry != nullptr ? (registry->*field).get() : nullptr;
}

}  // namespace

qf::Settings* MasterManager::Settings() { return Field(&MasterManager::settings); }
qf::Inventory* MasterManager::Inventory() { return Field(&MasterManager::inventory); }
qf::TextRepo* MasterManager::TextRepo() { return Field(&MasterManager::textRepo); }
qf::MySoundManager* MasterManager::MySoundManager() { return Field(&MasterManager::mySoundManager); }
qf::VibrationManager* MasterManager::VibrationManager() { return Field(&MasterManager::vibrationManager); }
qf::AppsflyerManager* MasterManager::AppsflyerManager() { return Field(&MasterManager::appsflyerManager); }

}  // namespace qf
