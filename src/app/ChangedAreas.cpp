#include "app/ChangedAreas.h"

#include <algorithm>
#include <limits>

namespace qf {

namespace {
// Boxes this close are joined: two passes over nearly the same pixels cost more than one over
// the thin strip between them.
constexpr int kJoinGap = 8;
// Past this many boxes the pairwise joining costs more than it saves; one box holds them all.
constexpr std::size_t kMostToJoin = 256;
// How far ahead a walk through two frames' commands looks for the two to fall in step again.
constexpr std::size_t kResync = 8;

// Joining two boxes repaints what lies between them; up to this many pixels of that cost less
// than another pass over the draw list.
constexpr long long kJoinWaste = 64 * 64;

bool Near(const PixelBox& a, const PixelBox& b) {
  return a.x <= b.x + b.w + kJoinGap && b.x <= a.x + a.w + kJoinGap && a.y <= b.y + b.h + kJoinGap &&
         b.y <= a.y + a.h + kJoinGap;
}

// Near boxes are joined unless their union adds more than half again what they cover (or a
// small patch): the strips of a ring touch at its corners, and joining them would repaint
// everything inside it.
bool WorthJoining(const PixelBox& a, const PixelBox& b) {
  if (!Near(a, b)) return false;
  const long long both = Area(a) + Area(b) - Area(Intersect(a, b));
  return Area(Union(a, b)) - both <= std::max(kJoinWaste, both / 2);
}
}  // namespace

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<PixelBox> MergeAreas(std::vector<PixelBox> boxes, std::size_t most) {
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const PixelBox& b) { return Empty(b); }), boxes.end());
  if (boxes.empty()) return boxes;
  if (boxes.size() > kMostToJoin || most <= 1) {
    PixelBox all{};
    for (const PixelBox& b : boxes) all = Union(all, b);
    return {all};
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        if (WorthJoining(boxes[i], boxes[j])) {
          boxes[i] = Union(boxes[i], boxes[j]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
          break;
        }
  }
  while (boxes.size() > most) {
    std::size_t bi = 0, bj = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const long long waste = Area(Union(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
        if (waste < best) best = waste, bi = i, bj = j;
      }
    boxes[bi] = Union(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return boxes;
}

CommandChanges DiffCommands(const DrawList& before, const DrawList& after) {
  const std::vector<DrawCmd>& a = before.commands();
  const std::vector<DrawCmd>& b = after.commands();
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t head = 0;
  while (head < shorter && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  CommandChanges out;
  const std::size_t aEnd = a.size() - tail, bEnd = b.size() - tail;
  // Walk both middles together. A command that differs is changed in place, unless one of
  // the next few commands on the other side equals it: then the ones skipped over were added
  // or removed (an eye's shine that comes and goes with a blink), and the walk goes on in step.
  std::size_t i = head, j = head;
  while (i < aEnd && j < bEnd) {
    if (a[i] == b[j]) {
      ++i, ++j;
      continue;
    }
    std::size_t skipA = 0, skipB = 0;
    for (std::size_t k = 1; k <= kResync; ++k) {
      if (j + k < bEnd && a[i] == b[j + k]) {
        skipB = k;
        break;
      }
      if (i + k < aEnd && a[i + k] == b[j]) {
        skipA = k;
        break;
      }
    }
    if (skipA == 0 && skipB == 0) {
      out.before.push_back(i++);
      out.after.push_back(j++);
      continue;
    }
    for (; skipA > 0; --skipA) out.before.push_back(i++);
    for (; skipB > 0; --skipB) out.after.push_back(j++);
  }
  for (; i < aEnd; ++i) out.before.push_back(i);
  for (; j < bEnd; ++j) out.after.push_back(j);
  return out;
}

}  // namespace qf
