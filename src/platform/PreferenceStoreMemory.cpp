/*
 * Keeps preferences in memory, each entry holding either an integer or a string. PreferenceStore's
 * single-value setters wrap their value in a batch of one change and hand it to Write, which
 * stores the changes in batch order through Apply. The typed getters treat an entry of the other
 * type as absent.
 */
#include "platform/PreferenceStore.h"

namespace qf {

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return entries_.count(key) != 0; }

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = entries_.find(key);
  // A key stored as a string gives the default here, although HasKey reports it as present.
  return it != entries_.end() && it->second.isInt ? it->second.intValue : defaultValue;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = entries_.find(key);
  return it != entries_.end() && !it->second.isInt ? it->second.stringValue : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  PreferenceBatch batch;
  batch.SetInt(key, value);
  Write(batch);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  PreferenceBatch batch;
  batch.SetString(key, value);
  Write(batch);
}

// Type and value must both match: the integer 5 does not equal the string "5".
bool MemoryPreferenceStore::Holds(const Entry& entry) const {
  auto it = entries_.find(entry.key);
  if (it == entries_.end() || it->second.isInt != entry.isInt) return false;
  return entry.isInt ? it->second.intValue == entry.intValue : it->second.stringValue == entry.stringValue;
}

// The pointer leads into entries_, so deleting the key leaves it dangling.
const PreferenceStore::Entry* MemoryPreferenceStore::Find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

// A later write replaces the whole entry, type included: after SetInt and then SetString on one
// key, GetInt gives its default.
void MemoryPreferenceStore::Apply(const Entry& entry) {
  // The unused half is kept empty, so All() reads the same whichever way a value came in.
  entries_.insert_or_assign(entry.key, entry.isInt ? Entry{entry.key, true, entry.intValue, std::string()}
                                                   : Entry{entry.key, false, 0, entry.stringValue});
}

void MemoryPreferenceStore::Write(const PreferenceBatch& batch) {
  for (const Entry& change : batch.changes()) Apply(change);
}

void MemoryPreferenceStore::DeleteKey(const std::string& key) { entries_.erase(key); }

std::vector<PreferenceStore::Entry> MemoryPreferenceStore::All() const {
  std::vector<Entry> out;
  out.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) out.push_back(entry);
  return out;
}

}  // namespace qf
