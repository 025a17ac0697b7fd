#pragma once
// Text through SDL2_ttf: one font per face (a family without a bold face is opened once and
// emboldened when asked), resized as needed, and one texture per distinct
// (line, pixel size, bold) so a score that does not change costs a single copy per frame.
// Textures are white; the painter tints them. A painter that draws straight into a surface
// asks for a line's coverage bytes instead (one a pixel), and for a texture only to turn it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/FontLocator.h"
#include "app/SdlHandles.h"
#include "app/TextureBudget.h"
#include "engine/Log.h"

namespace qf {

class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;      // null for an empty line, or one asked for as a mask
    const std::uint8_t* mask = nullptr;  // `width` bytes a row; only when asked for
    int width = 0, height = 0;
  };

  // Opens the faces; a face that cannot be opened is logged once and its text is not drawn.
  TextCache(SDL_Renderer* renderer, const std::optional<GameFonts>& fonts, Log& log);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool usable() const { return regular_ != nullptr; }
  // The rendered line at `px` pixels (the font's em size); a failed render is logged once per
  // line and yields an empty line. `mask`: its coverage bytes rather than a texture.
  Line Get(const std::string& text, int px, bool bold, bool mask = false);
  // Distance between baselines of consecutive lines.
  int LineSkip(int px, bool bold);

  // The age and size of every line, for the painter's one budget (TextureBudget.h).
  void CollectAges(std::vector<CachedAge>& out) const;
  // Ends a frame: lines of age `dropFrom` or older go, and lines not drawn for a while once
  // the cache holds many.
  void EndFrame(std::uint64_t dropFrom = kKeepAll);
  std::size_t bytes() const;
  std::uint64_t made() const { return made_; }
  // After the renderer lost its textures (device reset).
  void Clear() { lines_.clear(); }
  std::size_t size() const { return lines_.size(); }

 private:
  TTF_Font* Face(int px, bool bold);
  struct Entry {
    TexturePtr texture;
    std::vector<std::uint8_t> mask;
    bool tried = false, triedMask = false;  // made, or failed: not tried again every draw
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
    std::size_t bytes() const;
  };
  using Key = std::tuple<std::string, int, bool>;

  SDL_Renderer* renderer_;
  Log& log_;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;  // may be regular_ itself, with emboldening switched per line
  bool synthesiseBold_ = false;
  int regularPx_ = 0, boldPx_ = 0;
  int style_ = TTF_STYLE_NORMAL;  // of the shared face
  std::map<Key, Entry> lines_;
  // Asking the font for its line skip means resizing it; the answer is kept per size instead.
  std::map<std::pair<int, bool>, int> lineSkips_;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;  // lines rendered
  bool reportedFailure_ = false;
};

}  // namespace qf
