#pragma once
// Board-space helpers shared by the world visuals: the board's extent, world boxes turned into
// screen boxes, and the stable per-object hash that keeps animations out of step.
#include <cstdint>

#include "engine/DrawList.h"
#include "engine/Renderer.h"

namespace qf {

inline constexpr int kBoardColumns = 8;
inline constexpr int kBoardRows = 10;
// Blocks leave this fraction of a cell free between neighbours.
inline constexpr float kBlockGap = 0.06f;
inline constexpr float kPi = 3.14159265358979f;

// Pixel sizes are designed at the reference 1080 x 1920, where a cell is this many pixels; RefPx
// scales them with the board on any other screen.
inline constexpr float kReferenceCellPx = 1920.f / (2.f * 8.54f);
inline float RefPx(const RenderContext& ctx, float px) { return px * ctx.PixelsPerUnit() / kReferenceCellPx; }

struct Box {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, top-left origin
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  float cx() const { return x + w / 2.f; }
  float cy() const { return y + h / 2.f; }
};

// The screen box of the world rectangle [left, right] x [bottom, top].
Box WorldBox(const RenderContext& ctx, float left, float bottom, float right, float top);
// The whole board, cells 0 ... 7 by rows 0 ... 9.
Box BoardBox(const RenderContext& ctx);
Box Inset(Box b, float d);
Box Centered(float cx, float cy, float w, float h);

// The board's bed reaches this far past the cells; the frame's ring lies just outside it.
inline constexpr float kWellPadding = 0.12f;  // in cells
inline constexpr float kFrameBorderPx = 12.f;
inline constexpr float kFrameRadiusPx = 40.f;
Box WellBox(const RenderContext& ctx);
// The frame ring's outer box; the ring is painted inside it, kFrameBorderPx wide.
Box FrameBox(const RenderContext& ctx);

// Box-taking shorthands for the draw list.
DrawCmd& AddRounded(DrawList& out, const Box& b, float radius, Color c, float stroke = 0);
DrawCmd& AddGradient(DrawList& out, const Box& b, float radius, Color top, Color bottom);
DrawCmd& AddEllipse(DrawList& out, const Box& b, Color c, float stroke = 0);
DrawCmd& AddGlyph(DrawList& out, const Box& b, Symbol s, Color c);

// A well-mixed 64-bit hash (splitmix64 finaliser); Unit maps one to [0, 1).
std::uint64_t StableHash(std::uint64_t v);
float Unit(std::uint64_t h);
// 0 ... 1 ... 0 once per period, phase in periods.
float Pulse(double seconds, double period, double phase = 0);

// The slow background life of a screen (motes drifting and twinkling, a character breathing)
// moves on a coarse clock of its own, a few steps a second: so faint and slow a motion reads
// the same, and the frames between its steps are the very picture already on screen, which
// the window does not paint again. Whatever the player acts on or watches (a drag, a fall, a
// popup coming in) keeps the engine's own time.
inline constexpr double kAmbientStepsPerSecond = 8;
double AmbientSeconds(double seconds);

}  // namespace qf
