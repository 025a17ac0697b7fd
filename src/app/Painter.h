#pragma once
// Paints a frame's draw list with an SDL_Renderer: the logical screen scaled into its letterbox
// viewport, bars around it, every command kind in list order.
//
// Shapes are put together from the two things every SDL renderer does fast, the software one
// included: filled rectangles and 1:1 copies of small textures. A rounded rectangle is three
// rectangles and four corners cut from one cached anti-aliased corner tile; an ellipse is one
// cached mask; a gradient is a run of one-colour rows. Boxes snap to whole output pixels so
// the pieces meet without seams. Only what cannot be built so (rotated shapes, slanted lines)
// goes through feathered triangles. Text and pictograms are cached white textures tinted per
// draw.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/FontLocator.h"
#include "app/Mesh.h"
#include "app/PixelBox.h"
#include "app/SdlHandles.h"
#include "app/SurfacePaint.h"
#include "app/TextCache.h"
#include "app/TextureBudget.h"
#include "engine/DrawList.h"
#include "engine/Letterbox.h"
#include "engine/Log.h"

namespace qf {

// The whole output pixels a box covers: its edges rounded to the nearest pixel line, so two
// boxes that touch before snapping touch after it, with no gap and no overlap.
PixelBox SnapToPixels(float x, float y, float w, float h);

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const std::optional<GameFonts>& fonts, Log& log);

  // Clears the whole output to the bar colour, then paints `list` inside `box` (clipped to it).
  void Paint(const DrawList& list, const Letterbox& box);
  // Repaints, in a target that still holds `before` as this painter painted it into `box`,
  // only the parts where `after` differs, and returns them (none: the same picture). When
  // most of the picture changed it is painted whole, and the one area returned is all of it.
  std::vector<PixelBox> PaintChanges(const DrawList& before, const DrawList& after, const Letterbox& box);
  // The output pixels a command may touch, a little generously (empty when none).
  PixelBox Bounds(const DrawCmd& c, const Letterbox& box);
  // The same pixels as one or more boxes: an unturned rounded outline touches only a band
  // along its edges, given as its corners and four thin sides, so a ring that pulses around a
  // still picture (the board's warning glow) repaints the ring and not everything it surrounds.
  void Touched(const DrawCmd& c, const Letterbox& box, std::vector<PixelBox>& out);
  // The output pixels an opaque, upright fill surely paints over, whatever lies below (empty
  // for any other command): what hides the commands before it.
  static PixelBox SolidInside(const DrawCmd& c, const Letterbox& box);
  // The renderer lost its textures (SDL_RENDER_TARGETS_RESET / SDL_RENDER_DEVICE_RESET).
  void DropTextures();
  // The surface the renderer draws on, when it is SDL's software renderer drawing with no
  // target texture (the window's own surface, or an offscreen picture's): fills, gradients and
  // shape masks then go straight into its pixels, the rest through the renderer. Null (the
  // default, and for every other renderer): everything goes through the renderer. A surface
  // the fast path cannot draw on is left to the renderer too.
  void DrawInto(SDL_Surface* surface);
  bool drawsDirectly() const { return direct_.has_value(); }

  bool textUsable() const { return text_.usable(); }
  std::size_t cachedTextures() const { return symbols_.size() + tiles_.size() + symbolMasks_.size() + text_.size(); }
  // What the cached pictures hold, in bytes of pixels.
  std::size_t cachedBytes() const;
  // Pictures rasterised since the start: what a cache that lets go too soon costs again.
  std::uint64_t picturesMade() const { return made_ + text_.made(); }

  Color barColor{0.043f, 0.047f, 0.094f, 1.f};

 private:
  // A cached texture and the frame it was last drawn in. Shape tiles drawn straight into a
  // surface keep their coverage bytes instead (one a pixel, `width` a row).
  struct Cached {
    TexturePtr texture;
    std::vector<std::uint8_t> mask;
    int width = 0;
    bool failed = false;  // the texture could not be made: not tried again every draw
    std::uint64_t lastUsed = 0;
    std::size_t bytes = 0;
  };
  using TileKey = std::array<int, 4>;

  // A text command's lines as drawn: each rendered line and where it goes.
  struct PlacedLine {
    TextCache::Line line;
    SDL_Rect dst{};
  };
  struct PlacedText {
    std::vector<PlacedLine> lines;
    SDL_Point pivot{};  // the box's centre, which a turned text turns about
  };
  PlacedText PlaceText(const DrawCmd& c, const Letterbox& box);
  // The picture's own pixels inside the bars.
  static PixelBox PictureBox(const Letterbox& box);
  // Paints the commands of `list` that reach into `area` (all of them when `area` is null).
  // What an opaque fill further up the list hides is not painted (PainterCover.cpp).
  void DrawCommands(const DrawList& list, const Letterbox& box, const PixelBox* area,
                    const std::vector<PixelBox>* bounds);

  // Occluders (PainterCover.cpp): the pixels an opaque, upright fill surely paints over.
  struct Cover {
    std::size_t index = 0;  // of the fill in the list
    PixelBox box;           // its opaque inside, within the clip
  };
  void FindCovers(const DrawList& list, const Letterbox& box, const PixelBox& clip);
  // The cover after command `i` that hides most of `bounds`, if any.
  const Cover* CoverOver(std::size_t i, const PixelBox& bounds) const;
  // Paints nothing when `hidden` holds all of the command inside `clip`, or the shape around
  // `hidden` when that is exact and worth it; false when the command is to be painted whole.
  bool DrawAround(const DrawCmd& c, const Letterbox& box, const PixelBox& bounds, const PixelBox& clip,
                  const PixelBox& hidden);

  // Shapes (PainterShapes.cpp).
  void Shape(const DrawCmd& c, const Letterbox& box);
  void MeshShape(const DrawCmd& c, const Letterbox& box);
  void FillRect(const PixelBox& b, Color c);
  void RoundedFill(const PixelBox& b, int radius, Color c);
  void RoundedOutline(const PixelBox& b, int radius, int stroke, Color c);
  void Gradient(const PixelBox& b, int radius, Color top, Color bottom);
  void Ellipse(const PixelBox& b, int stroke, Color c);
  void Line(const DrawCmd& c, const Letterbox& box);
  void CopyTile(const Cached* t, const SDL_Rect& src, int x, int y, Color c);
  const Cached* Tile(const TileKey& key);
  // The direct drawing, once the renderer has drawn what it was given so far (null: none).
  const SurfacePaint* Direct();

  void Text(const DrawCmd& c, const Letterbox& box);
  void Glyph(const DrawCmd& c, const Letterbox& box);
  static PixelBox GlyphBox(const DrawCmd& c, const Letterbox& box);
  SDL_Texture* SymbolTexture(Symbol symbol, int size);
  // A pictogram's coverage at `size` pixels, from its picture at `raster` pixels (resized as
  // the renderer resizes it when the two differ).
  const Cached* SymbolMask(Symbol symbol, int raster, int size);
  SDL_Texture* MaskTexture(int w, int h, const std::vector<std::uint8_t>& alpha);
  void EndFrame();

  SDL_Renderer* renderer_;
  Log& log_;
  Mesh mesh_;
  TextCache text_;
  std::map<std::pair<int, int>, Cached> symbols_;
  std::map<TileKey, Cached> tiles_;
  std::map<std::array<int, 3>, Cached> symbolMasks_;  // {symbol, raster size, size}
  std::vector<PixelBox> bounds_;  // of the list being repainted in parts, kept for its storage
  std::vector<CachedAge> ages_;   // of every cached picture at the end of a frame, kept likewise
  std::vector<Cover> covers_;     // of the list being painted, kept likewise
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
  bool reportedTextureFailure_ = false;
  std::optional<SurfacePaint> direct_;
  PixelBox clip_{};  // what the renderer's clip is set to, for the direct drawing
};

// Pictograms are rasterised at a few sizes only, so a pulsing icon does not make a new picture
// every frame; the picture is then scaled down by at most a few per cent.
int SymbolRasterSize(float pixels);

}  // namespace qf
