#pragma once
// The registry of the game's shared services. The app builds one MasterManager at start-up and
// keeps it for the whole run; every caller asks for a service through the class-level accessors
// at the moment of use and keeps neither the registry nor the service. With no registry (or,
// by mistake, two) the accessors log the lookup's error line and return nullptr.
#include <memory>

#include "data/AppsflyerManager.h"
#include "data/GameConfig.h"
#include "data/Inventory.h"
#include "data/MySoundManager.h"
#include "data/Settings.h"
#include "data/SingletonScriptable.h"
#include "data/TextRepo.h"
#include "data/VibrationManager.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace qf {

class MasterManager : public SingletonScriptable<MasterManager> {
 public:
  // Builds the services; loading their data is the start-up loader's job. `prefs`, `log` and
  // the platform's parts must outlive the registry.
  MasterManager(PreferenceStore& prefs, Log& log, Platform& platform, const GameConfig& config);

  std::unique_ptr<qf::Settings> settings;
  std::unique_ptr<qf::Inventory> inventory;
  std::unique_ptr<qf::TextRepo> textRepo;
  std::unique_ptr<qf::MySoundManager> mySoundManager;
  std::unique_ptr<qf::VibrationManager> vibrationManager;
  std::unique_ptr<qf::AppsflyerManager> appsflyerManager;

  static qf::Settings* Settings();
  static qf::Inventory* Inventory();
  static qf::TextRepo* TextRepo();
  static qf::MySoundManager* MySoundManager();
  static qf::VibrationManager* VibrationManager();
  static qf::AppsflyerManager* AppsflyerManager();
};

}  // namespace qf
