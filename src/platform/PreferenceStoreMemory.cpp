#include "platform/PreferenceStore.h"

namespace qf {

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.isInt ? it->second.intValue : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = entries_.find(key);
  return it != entries_.end() && !it->second.isInt ? it->second.stringValue : defaultValue;
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
  entries_.insert_or_assign(key, Entry{key, true, value, std::string()});
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  entries_.insert_or_assign(key, Entry{key, false, 0, value});
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) { entries_.erase(key); }

std::vector<PreferenceStore::Entry> MemoryPreferenceStore::All() const {
  std::vector<Entry> out;
  out.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) out.push_back(entry);
  return out;
}

}  // namespace qf
