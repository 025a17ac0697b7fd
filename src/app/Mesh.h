#pragma once
// Triangles for SDL_RenderGeometry, built in window pixels. Every filled edge gets a one-pixel
// feather (full colour half a pixel inside the edge, transparent half a pixel outside), so
// rounded shapes stay smooth on renderers that do no multisampling, the software one included.
#include <SDL.h>

#include <vector>

#include "engine/Math.h"

namespace qf {

// Colour of a vertex by its height: a solid colour, or a vertical gradient from `top` at y0 to
// `bottom` at y1 (clamped outside).
struct Paint {
  Color top{};
  Color bottom{};
  float y0 = 0, y1 = 1;

  static Paint Solid(Color c) { return {c, c, 0, 1}; }
  static Paint Vertical(Color top, Color bottom, float y0, float y1) { return {top, bottom, y0, y1}; }
  Color At(float y) const;
};

// A rotation about a pivot, applied after the paint is read, so a gradient turns with its box.
struct Turn {
  Vec2 pivot{};
  float cos = 1, sin = 0;
  static Turn Degrees(Vec2 pivot, float degrees);  // clockwise on screen (y down)
  Vec2 Apply(Vec2 p) const;
  bool identity() const { return sin == 0 && cos == 1; }
};

class Mesh {
 public:
  void Clear();
  bool empty() const { return indices_.empty(); }
  std::size_t vertexCount() const { return vertices_.size(); }

  // A convex contour, either winding.
  void FillConvex(const std::vector<Vec2>& contour, const Paint& paint, const Turn& turn = {});
  // Any simple (non-self-intersecting) contour, either winding; ear-clipped.
  void FillPolygon(const std::vector<Vec2>& contour, const Paint& paint, const Turn& turn = {});
  // The band between two contours of equal point count and equal winding (an outline).
  void FillBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Paint& paint,
                const Turn& turn = {});
  // A straight stroke with square ends; strokes thinner than a pixel fade instead of vanishing.
  void Segment(Vec2 a, Vec2 b, float width, const Paint& paint, const Turn& turn = {});

  // Draws everything gathered so far and starts over.
  void Flush(SDL_Renderer* renderer);

 private:
  int Add(Vec2 p, Color c, const Turn& turn);
  void Feather(const std::vector<Vec2>& ring, const std::vector<Vec2>& normals, float inset, const Paint& paint,
               const Turn& turn, std::vector<int>& innerIds);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// Contours in window pixels, clockwise on screen.
// Segments for an arc of `radius` pixels spanning `radians`, fine enough that no chord strays
// more than a quarter pixel from the curve.
int ArcSegments(float radius, float radians);
// `segments` per corner / per ellipse: pass the same count for the two contours of a band.
std::vector<Vec2> RoundedRectContour(float x, float y, float w, float h, float radius, int segments = -1);
std::vector<Vec2> EllipseContour(float cx, float cy, float rx, float ry, int segments = -1);

}  // namespace qf
