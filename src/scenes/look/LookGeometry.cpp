/*
 * Turns board rectangles into screen boxes and supplies the hash and clock helpers for animation.
 * The boxes build on each other: WorldBox gives the board, the well widens it and the frame widens
 * the well, so a change to one moves those outside it. The functions keep no state; the same
 * arguments give the same result.
 */
#include "scenes/look/LookGeometry.h"

#include <cmath>

namespace qf {

Box WorldBox(const RenderContext& ctx, float left, float bottom, float right, float top) {
  // World y grows upwards and screen y downwards, so the world's top left corner becomes the box's
  // origin and the sizes come out positive.
  const Vec2 a = ctx.WorldToScreen({left, top});
  const Vec2 b = ctx.WorldToScreen({right, bottom});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Box BoardBox(const RenderContext& ctx) {
  return WorldBox(ctx, 0, 0, static_cast<float>(kBoardColumns), static_cast<float>(kBoardRows));
}

Box WellBox(const RenderContext& ctx) { return Inset(BoardBox(ctx), -kWellPadding * ctx.PixelsPerUnit()); }

Box FrameBox(const RenderContext& ctx) { return Inset(WellBox(ctx), -RefPx(ctx, kFrameBorderPx)); }

// A negative d grows the box: -10 turns a width of 100 into 120. Nothing stops a large d from
// making the size negative.
Box Inset(Box b, float d) { return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d}; }

Box Centered(float cx, float cy, float w, float h) { return {cx - w / 2.f, cy - h / 2.f, w, h}; }

DrawCmd& AddRounded(DrawList& out, const Box& b, float radius, Color c, float stroke) {
  return out.RoundedRect(b.x, b.y, b.w, b.h, radius, c, stroke);
}

DrawCmd& AddGradient(DrawList& out, const Box& b, float radius, Color top, Color bottom) {
  return out.Gradient(b.x, b.y, b.w, b.h, radius, top, bottom);
}

DrawCmd& AddEllipse(DrawList& out, const Box& b, Color c, float stroke) {
  return out.Ellipse(b.x, b.y, b.w, b.h, c, stroke);
}

DrawCmd& AddGlyph(DrawList& out, const Box& b, Symbol s, Color c) { return out.Glyph(b.x, b.y, b.w, b.h, s, c); }

std::uint64_t StableHash(std::uint64_t v) {
  v += 0x9E3779B97F4A7C15ull;
  v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
  v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
  return v ^ (v >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
float Unit(std::uint64_t h) { return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24); }

float Pulse(double seconds, double period, double phase) {
  const double turn = seconds / period + phase;
  return static_cast<float>(0.5 - 0.5 * std::cos(2.0 * static_cast<double>(kPi) * turn));
}

// Rounds down to a step of 1/8 s: 1.30 s gives 10.4 steps, so 1.25 s.
double AmbientSeconds(double seconds) {
  return std::floor(seconds * kAmbientStepsPerSecond) / kAmbientStepsPerSecond;
}

}  // namespace qf
