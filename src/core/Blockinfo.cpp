/*
 * Searches a plain vector from the front, so insertion order is kept and the first of equal keys
 * wins.
 */
#include "core/Blockinfo.h"

namespace qf {

const MapDict::Row* MapDict::Find(const std::string& key) const {
  for (const auto& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

MapDict::Row* MapDict::Find(const std::string& key) {
  for (auto& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

MapDict::Row& MapDict::GetOrAdd(const std::string& key) {
  if (Row* r = Find(key)) return *r;
  // Growing the vector can move the entries, so row pointers taken earlier may dangle.
  entries_.emplace_back(key, Row{});
  return entries_.back().second;
}

}  // namespace qf
