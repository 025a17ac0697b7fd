#include "app/Icon.h"

#include <array>

#include "app/Offscreen.h"
#include "app/SdlSystem.h"

namespace qf {

void BuildIconDrawList(float s, DrawList& out) {
  out.Clear();
  // Square: the picture has no alpha, so rounded corners would come out black.
  out.Gradient(0, 0, s, s, 0, Hex("#2B2F5A"), Hex("#1E2140"));
  const float cell = s / 10.f, gap = cell * 0.08f, left = cell;
  struct B {
    int x, y, len;
    const char* color;
    Symbol symbol;
  };
  // Two rows on the floor, a third filling from edge to edge, and a block on its way down.
  const std::array<B, 11> blocks = {{{0, 0, 3, "#0072B2", Symbol::Drop},
                                    {4, 0, 2, "#CC79A7", Symbol::Heart},
                                    {6, 0, 2, "#009E73", Symbol::Leaf},
                                    {0, 1, 1, "#F0E442", Symbol::Star},
                                    {1, 1, 2, "#D55E00", Symbol::Flame},
                                    {3, 1, 3, "#009E73", Symbol::Leaf},
                                    {6, 1, 2, "#0072B2", Symbol::Drop},
                                    {0, 2, 4, "#CC79A7", Symbol::Heart},
                                    {4, 2, 1, "#0072B2", Symbol::Drop},
                                    {5, 2, 3, "#D55E00", Symbol::Flame},
                                    {4, 5, 2, "#F0E442", Symbol::Star}}};
  for (const B& b : blocks) {
    const float x = left + static_cast<float>(b.x) * cell + gap;
    const float y = s - cell * 1.4f - static_cast<float>(b.y + 1) * cell + gap;
    const float w = static_cast<float>(b.len) * cell - 2 * gap, h = cell - 2 * gap;
    const Color c = Hex(b.color);
    out.RoundedRect(x, y, w, h, h * 0.2f, Color{c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1});
    out.Gradient(x, y, w, h * 0.88f, h * 0.2f, Color{c.r * 0.6f + 0.4f, c.g * 0.6f + 0.4f, c.b * 0.6f + 0.4f, 1}, c);
    out.Glyph(x + h * 0.2f, y + h * 0.2f, h * 0.6f, h * 0.6f, b.symbol, Color{1, 1, 1, 0.9f});
  }
  // The top row is full: the light that sweeps it as it clears.
  out.RoundedRect(left, s - cell * 1.4f - 3 * cell + gap, 8 * cell, cell - 2 * gap, cell * 0.2f, Color{1, 1, 1, 0.28f});
}

Result<bool> WriteIcon(const std::string& file, int size, Log& log) {
  auto sdl = SdlSystem::Start(SdlSystem::Display::Headless);
  if (!sdl.ok()) return Result<bool>::Fail(sdl.error());
  auto canvas = Offscreen::Create(size, size, std::nullopt, log);
  if (!canvas) return Result<bool>::Fail("no picture could be made");
  DrawList list;
  BuildIconDrawList(static_cast<float>(size), list);
  canvas->Paint(list, static_cast<float>(size), static_cast<float>(size));
  return WritePng(file, canvas->Read());
}

}  // namespace qf
