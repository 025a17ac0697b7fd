/*
 * Asks the registry at each call; `missing` covers a null repo, not an unknown label.
 */
#include "data/Word.h"

#include "data/MasterManager.h"

namespace qf {

std::string Word(const std::string& label, const std::string& missing) {
  const TextRepo* repo = MasterManager::TextRepo();
  return repo ? repo->GetTextByLabel(label) : missing;
}

}  // namespace qf
