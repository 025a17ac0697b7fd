#include "app/Painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ChangedAreas.h"
#include "app/ColorBytes.h"
#include "app/MaskScale.h"
#include "app/SymbolRaster.h"

namespace qf {

namespace {

constexpr std::size_t kKeepTextures = 256;
constexpr std::uint64_t kStaleFrames = 120;
constexpr int kLargestSymbol = 1024;

void Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(t, Channel(c.a));
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Every cached picture (pictograms, shape masks and text lines together) shares one budget,
// the pictures drawn longest ago going first (TextureBudget.h). A frame repaints only what
// changed: what the changing parts of a played round draw is 150 KiB a frame typically and
// under 600 KiB at the most (540 x 960), and a whole paint draws everything it needs whatever
// the budget. A quarter of the picture's own bytes keeps that, scales with the window (the
// pictures are rasterised at its size), and keeps ten minutes of rounds within 0.4 MiB of what
// the first minute left resident; the floor is for tiny windows.
constexpr std::size_t kMinTextureBudgetBytes = 256u << 10;

std::size_t BudgetFor(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const std::size_t quarter = static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0));
  return std::max(quarter, kMinTextureBudgetBytes);
}

template <class Map>
void CollectAges(const Map& m, std::uint64_t frame, std::vector<CachedAge>& out) {
  for (const auto& [key, e] : m) out.push_back({frame - e.lastUsed, e.bytes});
}

// Besides the budget, a cache that holds many pictures lets go of those not drawn for a while.
template <class Map>
void DropOld(Map& m, std::uint64_t frame, std::uint64_t dropFrom) {
  const bool many = m.size() > kKeepTextures;
  for (auto it = m.begin(); it != m.end();) {
    const std::uint64_t idle = frame - it->second.lastUsed;
    if (idle >= dropFrom || (many && idle >= kStaleFrames))
      it = m.erase(it);
    else
      ++it;
  }
}

// An opaque, upright, square-cornered fill over the whole logical screen.
bool CoversScreen(const DrawCmd& c, const Letterbox& box) {
  const bool fill = c.kind == DrawCmd::Kind::Rect ||
                    (c.kind == DrawCmd::Kind::Gradient && c.color2.a >= 1) ||
                    (c.kind == DrawCmd::Kind::RoundedRect && c.stroke <= 0);
  return fill && c.color.a >= 1 && c.rotation == 0 && (c.kind == DrawCmd::Kind::Rect || c.radius <= 0) &&
         std::min(c.x, c.x + c.w) <= 0 && std::min(c.y, c.y + c.h) <= 0 &&
         std::max(c.x, c.x + c.w) >= box.logicalW && std::max(c.y, c.y + c.h) >= box.logicalH;
}

}  // namespace

PixelBox SnapToPixels(float x, float y, float w, float h) {
  if (w < 0) x += w, w = -w;
  if (h < 0) y += h, h = -h;
  const int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
  const int x1 = static_cast<int>(std::lround(x + w)), y1 = static_cast<int>(std::lround(y + h));
  return {x0, y0, x1 - x0, y1 - y0};
}

int SymbolRasterSize(float pixels) {
  const int s = std::max(1, static_cast<int>(std::ceil(pixels - 1e-3f)));
  auto up = [s](int step) { return (s + step - 1) / step * step; };
  int q = s;
  if (s > 160)
    q = up(8);
  else if (s > 64)
    q = up(4);
  else if (s > 24)
    q = up(2);
  return std::min(q, kLargestSymbol);
}

Painter::Painter(SDL_Renderer* renderer, const std::optional<GameFonts>& fonts, Log& log)
    : renderer_(renderer), log_(log), text_(renderer, fonts, log) {}

void Painter::DropTextures() {
  symbols_.clear();
  tiles_.clear();
  symbolMasks_.clear();
  text_.Clear();
}

PixelBox Painter::PictureBox(const Letterbox& box) {
  const float x0 = std::floor(box.offsetX), y0 = std::floor(box.offsetY);
  const float x1 = std::ceil(box.offsetX + box.logicalW * box.scale);
  const float y1 = std::ceil(box.offsetY + box.logicalH * box.scale);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

void Painter::DrawInto(SDL_Surface* surface) {
  direct_.reset();
  if (!surface) return;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // A surface of another size is not the one the renderer draws on.
  if (surface->w == ow && surface->h == oh) direct_ = SurfacePaint::For(surface);
}

const SurfacePaint* Painter::Direct() {
  if (!direct_) return nullptr;
  SDL_RenderFlush(renderer_);
  return &*direct_;
}

void Painter::Paint(const DrawList& list, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  clip_ = {0, 0, ow, oh};
  const Color bar{barColor.r, barColor.g, barColor.b, 1.f};
  if (!list.commands().empty() && CoversScreen(list.commands().front(), box)) {
    // The first command paints the whole picture anyway; only the bars need clearing, which
    // spares the software renderer one full-screen fill per frame.
    // The bars reach to the whole pixels inside the picture: the picture's edge pixels, which
    // its first command may not quite reach, get the bar colour rather than last frame's.
    const int ix0 = static_cast<int>(std::ceil(box.offsetX)), iy0 = static_cast<int>(std::ceil(box.offsetY));
    const int ix1 = static_cast<int>(std::floor(box.offsetX + box.logicalW * box.scale));
    const int iy1 = static_cast<int>(std::floor(box.offsetY + box.logicalH * box.scale));
    const PixelBox bars[4] = {{0, 0, ow, iy0}, {0, iy1, ow, oh - iy1}, {0, iy0, ix0, iy1 - iy0}, {ix1, iy0, ow - ix1, iy1 - iy0}};
    for (const PixelBox& r : bars) FillRect(r, bar);
  } else {
    FillRect(clip_, bar);
  }
  DrawCommands(list, box, nullptr, nullptr);
  EndFrame();
}

void Painter::DrawCommands(const DrawList& list, const Letterbox& box, const PixelBox* area,
                           const std::vector<PixelBox>* bounds) {
  PixelBox clipBox = PictureBox(box);
  if (area) clipBox = Intersect(clipBox, *area);
  if (Empty(clipBox)) return;
  const SDL_Rect clip{clipBox.x, clipBox.y, clipBox.w, clipBox.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  const PixelBox whole = clip_;
  clip_ = clipBox;
  const std::vector<DrawCmd>& cmds = list.commands();
  // What a whole paint would have cleared to the bar colour first.
  if (area && (cmds.empty() || !CoversScreen(cmds.front(), box)))
    FillRect(clipBox, Color{barColor.r, barColor.g, barColor.b, 1.f});
  FindCovers(list, box, clipBox);
  std::size_t lastCover = 0;
  for (const Cover& cover : covers_) lastCover = std::max(lastCover, cover.index);
  for (std::size_t i = 0; i < cmds.size(); ++i) {
    const DrawCmd& c = cmds[i];
    if (bounds && Empty(Intersect((*bounds)[i], clipBox))) continue;
    if (i < lastCover) {
      const PixelBox b = bounds ? (*bounds)[i] : Bounds(c, box);
      if (const Cover* cover = CoverOver(i, b); cover && DrawAround(c, box, b, clipBox, cover->box)) continue;
    }
    switch (c.kind) {
      case DrawCmd::Kind::Text:
        mesh_.Flush(renderer_);
        Text(c, box);
        break;
      case DrawCmd::Kind::Glyph:
        mesh_.Flush(renderer_);
        Glyph(c, box);
        break;
      case DrawCmd::Kind::Rect:
      case DrawCmd::Kind::RoundedRect:
      case DrawCmd::Kind::Gradient:
      case DrawCmd::Kind::Ellipse:
      case DrawCmd::Kind::Line:
        Shape(c, box);
        break;
    }
  }
  mesh_.Flush(renderer_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = whole;
}

Painter::PlacedText Painter::PlaceText(const DrawCmd& c, const Letterbox& lb) {
  PlacedText out;
  const int px = static_cast<int>(std::lround(c.fontPx * lb.scale));
  if (c.text.empty() || px < 1) return out;
  const Vec2 origin = lb.LogicalToWindow({std::min(c.x, c.x + c.w), std::min(c.y, c.y + c.h)});
  const float bw = std::fabs(c.w) * lb.scale, bh = std::fabs(c.h) * lb.scale;
  const std::vector<std::string> lines = SplitLines(c.text);
  const int skip = text_.LineSkip(px, c.bold);
  int lineHeight = 0;
  for (const std::string& l : lines) {
    // Drawn straight into a surface, an upright line is its coverage bytes; a turned one is
    // turned by the renderer, from a texture.
    out.lines.push_back({text_.Get(l, px, c.bold, direct_.has_value() && c.rotation == 0), {}});
    lineHeight = std::max(lineHeight, out.lines.back().line.height);
  }
  if (lineHeight == 0) {
    out.lines.clear();
    return out;
  }
  // Lines are stacked one line skip apart and the block is centred in the box's height.
  const float total = static_cast<float>(skip) * static_cast<float>(lines.size() - 1) + static_cast<float>(lineHeight);
  float y = origin.y + (bh - total) / 2;
  out.pivot = {static_cast<int>(std::lround(origin.x + bw / 2)), static_cast<int>(std::lround(origin.y + bh / 2))};
  for (PlacedLine& placed : out.lines) {
    const TextCache::Line& line = placed.line;
    float x = origin.x + (bw - static_cast<float>(line.width)) / 2;
    if (c.align == 0) x = origin.x;
    if (c.align == 2) x = origin.x + bw - static_cast<float>(line.width);
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    placed.dst = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), line.width, line.height};
    y += static_cast<float>(skip);
  }
  return out;
}

void Painter::Text(const DrawCmd& c, const Letterbox& lb) {
  if (c.text.empty() || c.color.a <= 0) return;
  const PlacedText placed = PlaceText(c, lb);
  for (const PlacedLine& p : placed.lines) {
    if (p.line.mask) {
      if (const SurfacePaint* direct = Direct())
        direct->Mask(clip_, p.line.mask, p.line.width, {0, 0, p.line.width, p.line.height}, p.dst.x, p.dst.y,
                     ToRgba8(c.color));
      continue;
    }
    if (!p.line.texture) continue;
    Tint(p.line.texture, c.color);
    if (c.rotation == 0) {
      SDL_RenderCopy(renderer_, p.line.texture, nullptr, &p.dst);
    } else {
      const SDL_Point centre{placed.pivot.x - p.dst.x, placed.pivot.y - p.dst.y};
      SDL_RenderCopyEx(renderer_, p.line.texture, nullptr, &p.dst, c.rotation, &centre, SDL_FLIP_NONE);
    }
  }
}

PixelBox Painter::GlyphBox(const DrawCmd& c, const Letterbox& lb) {
  const Vec2 origin = lb.LogicalToWindow({std::min(c.x, c.x + c.w), std::min(c.y, c.y + c.h)});
  const float bw = std::fabs(c.w) * lb.scale, bh = std::fabs(c.h) * lb.scale;
  const float side = std::min(bw, bh);
  if (side < 1) return {};
  // The pictogram keeps its proportions: it fills the largest square centred in the box.
  const PixelBox b = SnapToPixels(origin.x + (bw - side) / 2, origin.y + (bh - side) / 2, side, side);
  const int size = std::min(b.w, b.h);
  return {b.x, b.y, size, size};
}

void Painter::Glyph(const DrawCmd& c, const Letterbox& lb) {
  if (c.symbol == Symbol::None || c.color.a <= 0) return;
  const PixelBox b = GlyphBox(c, lb);
  if (b.w < 1) return;
  const int raster = SymbolRasterSize(static_cast<float>(b.w));
  if (direct_ && c.rotation == 0) {
    const Cached* m = SymbolMask(c.symbol, raster, b.w);
    if (m && !m->mask.empty())
      if (const SurfacePaint* direct = Direct())
        direct->Mask(clip_, m->mask.data(), m->width, {0, 0, b.w, b.h}, b.x, b.y, ToRgba8(c.color));
    return;
  }
  SDL_Texture* t = SymbolTexture(c.symbol, raster);
  if (!t) return;
  const SDL_Rect dst{b.x, b.y, b.w, b.h};
  Tint(t, c.color);
  if (c.rotation == 0)
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
  else
    SDL_RenderCopyEx(renderer_, t, nullptr, &dst, c.rotation, nullptr, SDL_FLIP_NONE);
}

SDL_Texture* Painter::SymbolTexture(Symbol symbol, int size) {
  const std::pair<int, int> key{static_cast<int>(symbol), size};
  auto it = symbols_.find(key);
  if (it == symbols_.end()) {
    ++made_;
    Cached e;
    if (SurfacePtr s = RasterizeSymbol(symbol, size)) {
      e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
      if (e.texture) {
        e.bytes = static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4;
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
      }
    }
    if (!e.texture && !reportedTextureFailure_) {
      reportedTextureFailure_ = true;
      log_.Error(std::string("pictogram could not be drawn: ") + SDL_GetError());
    }
    it = symbols_.emplace(key, std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

const Painter::Cached* Painter::SymbolMask(Symbol symbol, int raster, int size) {
  const std::array<int, 3> key{static_cast<int>(symbol), raster, size};
  auto it = symbolMasks_.find(key);
  if (it == symbolMasks_.end()) {
    ++made_;
    Cached e;
    e.width = size;
    if (size == raster) {
      if (SurfacePtr s = RasterizeSymbol(symbol, size)) e.mask = AlphaBytes(s.get());
    } else if (const Cached* full = SymbolMask(symbol, raster, raster); full && !full->mask.empty()) {
      e.mask = ScaleMask(full->mask, raster, raster, size, size);
    }
    e.bytes = e.mask.size();
    if (e.mask.empty() && !reportedTextureFailure_) {
      reportedTextureFailure_ = true;
      log_.Error(std::string("pictogram could not be drawn: ") + SDL_GetError());
    }
    it = symbolMasks_.emplace(key, std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

SDL_Texture* Painter::MaskTexture(int w, int h, const std::vector<std::uint8_t>& alpha) {
  SurfacePtr s = MakeArgbSurface(w, h);
  if (!s) return nullptr;
  SDL_LockSurface(s.get());
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x)
      row[x] = (Uint32{alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]} << 24) |
               0x00FFFFFFu;
  }
  SDL_UnlockSurface(s.get());
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s.get());
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

std::size_t Painter::cachedBytes() const {
  std::size_t bytes = text_.bytes();
  for (const auto& [key, e] : symbols_) bytes += e.bytes;
  for (const auto& [key, e] : tiles_) bytes += e.bytes;
  for (const auto& [key, e] : symbolMasks_) bytes += e.bytes;
  return bytes;
}

void Painter::EndFrame() {
  ages_.clear();
  CollectAges(symbols_, frame_, ages_);
  CollectAges(tiles_, frame_, ages_);
  CollectAges(symbolMasks_, frame_, ages_);
  text_.CollectAges(ages_);
  const std::uint64_t dropFrom = DropFromAge(ages_, BudgetFor(renderer_));
  DropOld(symbols_, frame_, dropFrom);
  DropOld(tiles_, frame_, dropFrom);
  DropOld(symbolMasks_, frame_, dropFrom);
  text_.EndFrame(dropFrom);
  ++frame_;
}

}  // namespace qf
