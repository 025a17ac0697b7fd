#pragma once
// Facts about pairs of classes, chiefly whether a component class is a kind of a looked-up type,
// asked of the language once per pair and kept for the engine's life. Open addressing in a table that doubles at half
// load: nothing is ever evicted, because a miss costs a dynamic_cast, which compares type names
// character by character, and a game asks about a few thousand pairs at most.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace qf {

class KindCache {
 public:
  // The answer for the pair, or ask(): remembered either way.
  template <class Ask>
  bool Is(const std::type_info& type, const std::type_info& wanted, Ask&& ask) {
    if (const bool* known = Find(type, wanted)) return *known;
    const bool is = ask();
    Set(type, wanted, is);
    return is;
  }
  // The remembered answer, or null.
  const bool* Find(const std::type_info& type, const std::type_info& wanted) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Hash(&type, &wanted);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.type == &type && s.wanted == &wanted) return &s.is;
      if (!s.type) return nullptr;
    }
  }
  void Set(const std::type_info& type, const std::type_info& wanted, bool is) {
    if (slots_.empty()) {
      slots_.resize(kFirstSize);
      shift_ = 64 - kFirstBits;
    }
    for (std::size_t i = Hash(&type, &wanted);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (s.type == &type && s.wanted == &wanted) {
        s.is = is;
        return;
      }
      if (!s.type) break;
    }
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Put(Slot{&type, &wanted, is});
    ++used_;
  }
  std::size_t size() const { return used_; }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    const std::type_info* wanted = nullptr;
    bool is = false;
  };
  static constexpr int kFirstBits = 10;
  static constexpr std::size_t kFirstSize = std::size_t{1} << kFirstBits;

  // Multiplicative hashing keeps the high bits: type addresses are aligned, so their low bits
  // say nothing.
  std::size_t Hash(const void* a, const void* b) const {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(a) ^ (reinterpret_cast<std::uintptr_t>(b) * 0xC2B2AE3D27D4EB4Full);
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> shift_);
  }
  void Put(const Slot& slot) {
    std::size_t i = Hash(slot.type, slot.wanted);
    while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = slot;
  }
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    --shift_;
    for (const Slot& s : old)
      if (s.type) Put(s);
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  int shift_ = 64 - kFirstBits;
};

// What the engine knows of one component class. The frame's walks over every component read it
// through the component, so a walk asks no table per component.
struct ComponentClass {
  const std::type_info* type = nullptr;
  bool lacksFixedUpdate = false;
  bool lacksUpdate = false;
  // Answers to "a kind of the looked-up type with this number?" (numbers below 64 only).
  std::uint64_t kindKnown = 0;
  std::uint64_t kindIs = 0;
};

}  // namespace qf
