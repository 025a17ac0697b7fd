#pragma once
#include <string>
#include <utility>
#include <vector>

namespace qf {

// One block as the board last saw it, and where gravity will put it.
struct Blockinfo {
  int parenty = 0;     // row at the last rebuild
  int blockx = 0;      // column of the first cell
  int blocky = 0;      // row the block is to stand in
  int lenth = 1;       // cells, 1 ... 4
  std::string color;   // name of the ShapeColor
  std::string blockname;
  bool gitfactive = false;

  friend bool operator==(const Blockinfo&, const Blockinfo&) = default;
};

// Row name -> the records of that row, in insertion order (the top row's key comes first,
// because rows are walked in child order and child 0 is the top row).
class MapDict {
 public:
  using Row = std::vector<Blockinfo>;
  using Entry = std::pair<std::string, Row>;

  void Clear() { entries_.clear(); }
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  const Row* Find(const std::string& key) const;
  Row* Find(const std::string& key);
  Row& GetOrAdd(const std::string& key);
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<Entry>& entries() { return entries_; }
  friend bool operator==(const MapDict&, const MapDict&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace qf
