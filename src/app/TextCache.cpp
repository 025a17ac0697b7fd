/*
 * Renders text in white and keeps the result per line, size and weight, as a texture, a coverage
 * mask or both, until it ages out. Get stamps an entry with the current frame and, when something
 * must be rendered, has Face set the font's size and style first. EndFrame drops idle entries and
 * then advances the frame count, so pointers handed out by Get must not be kept past it.
 */
#include "app/TextCache.h"

#include "app/SurfacePaint.h"

#include <algorithm>
#include <vector>

namespace qf {

namespace {
// The size the faces are opened at; every draw sets its own size first.
constexpr int kOpenPx = 32;
constexpr std::size_t kKeepLines = 256;
// A line unused for this many frames goes once the cache holds more than kKeepLines.
constexpr std::uint64_t kStaleFrames = 120;
constexpr int kLargestPx = 1024;

TTF_Font* Open(const FontFace& face, Log& log) {
  TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), kOpenPx, face.index);
  if (!f) log.Error("font " + face.file + " could not be opened: " + TTF_GetError());
  return f;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::optional<GameFonts>& fonts, Log& log)
    : renderer_(renderer), log_(log) {
  if (!fonts) {
    log_.Error("no font found through fontconfig: text is not drawn");
    return;
  }
  regular_ = Open(fonts->regular, log_);
  if (fonts->bold.file == fonts->regular.file && fonts->bold.index == fonts->regular.index) {
    // The family has no bold face of its own (WenQuanYi Micro Hei has none): the one face is
    // emboldened for bold lines rather than opened a second time.
    bold_ = regular_;
    // A regular face that is already bold needs no emboldening.
    synthesiseBold_ = !fonts->regular.bold;
  } else {
    bold_ = Open(fonts->bold, log_);
  }
  regularPx_ = boldPx_ = kOpenPx;
}

TextCache::~TextCache() {
  lines_.clear();
  // bold_ may be the same font as regular_, which must be closed only once.
  if (bold_ && bold_ != regular_) TTF_CloseFont(bold_);
  if (regular_) TTF_CloseFont(regular_);
}

TTF_Font* TextCache::Face(int px, bool bold) {
  TTF_Font* f = bold && bold_ ? bold_ : regular_;
  if (!f) return nullptr;
  if (bold_ == regular_) {
    const int style = bold && synthesiseBold_ ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (style != style_) {
      TTF_SetFontStyle(f, style);
      style_ = style;
    }
  }
  // With a shared face both weights track their size in regularPx_, so a bold line at 20 followed
  // by a regular one at 20 resizes the font once at most.
  int& current = f == bold_ && bold_ != regular_ ? boldPx_ : regularPx_;
  if (current != px) {
    if (TTF_SetFontSize(f, px) != 0) return nullptr;
    current = px;
  }
  return f;
}

int TextCache::LineSkip(int px, bool bold) {
  px = std::clamp(px, 1, kLargestPx);
  const auto key = std::make_pair(px, bold);
  if (auto it = lineSkips_.find(key); it != lineSkips_.end()) return it->second;
  TTF_Font* f = Face(px, bold);
  const int skip = f ? TTF_FontLineSkip(f) : px;
  lineSkips_[key] = skip;
  return skip;
}

TextCache::Line TextCache::Get(const std::string& text, int px, bool bold, bool mask) {
  if (text.empty() || px < 1) return {};
  px = std::min(px, kLargestPx);
  Key key{text, px, bold};
  auto it = lines_.find(key);
  if (it == lines_.end()) it = lines_.emplace(std::move(key), Entry{}).first;
  Entry& e = it->second;
  // Texture and mask are tried separately under one key. The flag is set before rendering, so a
  // failure is not repeated on every draw while the entry lives.
  if (mask ? !e.triedMask : !e.tried) {
    (mask ? e.triedMask : e.tried) = true;
    ++made_;
    SurfacePtr s;
    if (TTF_Font* f = Face(px, bold)) s.reset(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (s) {
      e.width = s->w;
      e.height = s->h;
      if (mask)
        e.mask = AlphaBytes(s.get());
      else if ((e.texture = TexturePtr(SDL_CreateTextureFromSurface(renderer_, s.get()))))
        SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // An empty mask is no failure when the surface has no area; a missing surface or texture is.
    const bool failed = mask ? e.mask.empty() && (!s || (s->w > 0 && s->h > 0)) : !e.texture;
    if (failed && !reportedFailure_) {
      reportedFailure_ = true;
      log_.Error(std::string("text could not be drawn: ") + SDL_GetError());
    }
  }
  e.lastUsed = frame_;
  if (mask) return {nullptr, e.mask.empty() ? nullptr : e.mask.data(), e.width, e.height};
  return {e.texture.get(), nullptr, e.width, e.height};
}

// Four bytes a pixel for the texture, one for the mask: a 100 x 20 line counts 8000, 2000, or
// 10000 with both.
std::size_t TextCache::Entry::bytes() const {
  return (texture ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 : 0) + mask.size();
}

void TextCache::CollectAges(std::vector<CachedAge>& out) const {
  for (const auto& [key, e] : lines_) out.push_back({frame_ - e.lastUsed, e.bytes()});
}

std::size_t TextCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [key, e] : lines_) total += e.bytes();
  return total;
}

void TextCache::EndFrame(std::uint64_t dropFrom) {
  const bool many = lines_.size() > kKeepLines;
  for (auto it = lines_.begin(); it != lines_.end();) {
    const std::uint64_t idle = frame_ - it->second.lastUsed;
    // The line count is taken before the loop, so with 257 lines held, all those idle for 120
    // frames go, even if that leaves far fewer than 256.
    if (idle >= dropFrom || (many && idle >= kStaleFrames))
      it = lines_.erase(it);
    else
      ++it;
  }
  ++frame_;
}

}  // namespace qf
