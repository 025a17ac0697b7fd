#pragma once
// Where two frames differ, as a few output rectangles. Most frames of a resting game change a
// handful of small things (a twinkling mote, a blink, a counter); repainting only those parts
// of a retained picture costs a fraction of painting the whole frame.
#include <cstddef>
#include <vector>

#include "app/Painter.h"

namespace qf {

// The smallest box holding both; an empty box counts as nothing.
PixelBox Union(const PixelBox& a, const PixelBox& b);
PixelBox Intersect(const PixelBox& a, const PixelBox& b);
inline bool Empty(const PixelBox& b) { return b.w <= 0 || b.h <= 0; }
inline long long Area(const PixelBox& b) { return Empty(b) ? 0 : static_cast<long long>(b.w) * b.h; }

// Joins boxes that overlap or nearly touch when their union adds little they do not cover
// themselves, then the pairs whose union wastes least until at most `most` remain: every pass
// over the draw list costs a little, and a few larger areas are cheaper than many small ones.
// The areas returned may overlap.
std::vector<PixelBox> MergeAreas(std::vector<PixelBox> boxes, std::size_t most);

// The indices of the commands whose pixels may differ between `before` and `after`: outside
// the common head and tail, the commands changed in place, added or removed.
struct CommandChanges {
  std::vector<std::size_t> before;  // commands of `before` that are gone or changed
  std::vector<std::size_t> after;   // commands of `after` that are new or changed
};
CommandChanges DiffCommands(const DrawList& before, const DrawList& after);

}  // namespace qf
