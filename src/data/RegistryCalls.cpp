/*
 * Each call looks its service up afresh, so it starts to work as soon as a registry exists.
 */
#include "data/RegistryCalls.h"

#include "data/MasterManager.h"

namespace qf {

// `missing` covers only an absent registry; a label the table lacks comes back as TextRepo's own
// "unset".
std::string Word(const std::string& label, const std::string& missing) {
  const TextRepo* repo = MasterManager::TextRepo();
  return repo ? repo->GetTextByLabel(label) : missing;
}

void PlaySound(const char* name) {
  if (MySoundManager* s = MasterManager::MySoundManager()) s->PlaySound(name);
}

void LogEvent(const char* name) {
  if (AppsflyerManager* a = MasterManager::AppsflyerManager()) a->LogEvent(name);
}

Mode CurrentMode() {
  const Settings* s = MasterManager::Settings();
  return s ? s->mode : Mode::Classic;
}

}  // namespace qf
