/*
 * Answers what a block, its symbol or a theme looks like, from fixed tables and switches. A mode
 * or a name is first turned into a LookTheme, whose number then picks the row in the style and
 * palette tables. The colour helpers return new values and leave their arguments alone.
 */
#include "scenes/look/LookPalette.h"

#include <algorithm>

namespace qf {

LookTheme LookThemeOf(Mode mode) {
  // Classic leaves the switch and shares the return below with any value outside the enum.
  switch (mode) {
    case Mode::Move: return LookTheme::Move;
    case Mode::Rush: return LookTheme::Rush;
    case Mode::Classic: break;
  }
  return LookTheme::Classic;
}

LookTheme LookThemeNamed(std::string_view name) {
  // The match is exact and case-sensitive, so "move" gives Classic.
  if (name == "Move") return LookTheme::Move;
  if (name == "Rush") return LookTheme::Rush;
  return LookTheme::Classic;
}

Color Mix(Color a, Color b, float t) {
  // t is not clamped: 0 gives a, 1 gives b, and values outside that range overshoot the two
  // colours.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Replaces the alpha, where Faded scales it: for a colour at alpha 0.5, a 0.5 here keeps 0.5,
// while Faded gives 0.25.
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color Faded(Color c, float factor) { return {c.r, c.g, c.b, c.a * factor}; }

Color Shade(Color c, float factor) {
  // The clamp matters when brightening: 0.9 times 1.2 would be 1.08 and is held at 1. Alpha is
  // passed through unscaled.
  auto f = [factor](float v) { return std::clamp(v * factor, 0.f, 1.f); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

Color BlockColor(ShapeColor c) {
  switch (c) {
    case ShapeColor::Green: return Hex("#009E73");
    case ShapeColor::Yellow: return Hex("#F0E442");
    case ShapeColor::Blue: return Hex("#0072B2");
    case ShapeColor::Pink: return Hex("#CC79A7");
    case ShapeColor::Red: return Hex("#D55E00");
    case ShapeColor::Flash: return Hex("#F3DFA2");  // pale gold, lighter than Yellow and warmer
  }
  // A value outside the enum is still drawn, as a green block, though BlockSymbol gives it no
  // symbol.
  return Hex("#009E73");
}

Symbol BlockSymbol(ShapeColor c) {
  switch (c) {
    case ShapeColor::Green: return Symbol::Leaf;
    case ShapeColor::Yellow: return Symbol::Star;
    case ShapeColor::Blue: return Symbol::Drop;
    case ShapeColor::Pink: return Symbol::Heart;
    case ShapeColor::Red: return Symbol::Flame;
    case ShapeColor::Flash: return Symbol::Bolt;
  }
  return Symbol::None;
}

Color BlockSymbolColor(ShapeColor c) {
  // White would vanish on the pale gold.
  return c == ShapeColor::Flash ? Hex("#E08A00") : Color{1, 1, 1, 1};
}

const BlockStyle& BlockStyleOf(LookTheme theme) {
  // Classic: the reference block. Move: rounder pebbles with a glossy spot. Rush: crisp embers
  // with a hot top edge and a deep lip.
  static const BlockStyle kStyles[] = {
      {0.18f, Color{1, 1, 1, 1}, 0.26f, 0.10f, 0.70f, BlockHighlight::Band, 0.22f},
      {0.26f, Hex("#C8FFF3"), 0.30f, 0.08f, 0.74f, BlockHighlight::Gloss, 0.30f},
      {0.12f, Hex("#FFD2A6"), 0.32f, 0.13f, 0.60f, BlockHighlight::Edge, 0.45f},
  };
  // The enum value is the index, so the rows must stay in the order Classic, Move, Rush, and a new
  // theme needs a row here and in the palettes. The reference stays valid because the table is
  // static.
  return kStyles[static_cast<int>(theme)];
}

const ThemePalette& ThemePaletteOf(LookTheme theme) {
  // The colours are filled in by position, so reordering the fields of ThemePalette would silently
  // swap them.
  static const ThemePalette kPalettes[] = {
      {Hex("#1E2140"), Hex("#2B2F5A"), Hex("#261D4C"), Hex("#3D2F6B"), Hex("#15172E"), Hex("#9AA3FF"),
       Hex("#FFFFFF")},
      {Hex("#0F3B3A"), Hex("#17605C"), Hex("#0F3347"), Hex("#1A5A6E"), Hex("#0A2827"), Hex("#5ED6C8"),
       Hex("#8FEFE2")},
      {Hex("#3A1530"), Hex("#5E2340"), Hex("#45162A"), Hex("#742A33"), Hex("#260C1F"), Hex("#FF9E7A"),
       Hex("#FF9A52")},
  };
  return kPalettes[static_cast<int>(theme)];
}

}  // namespace qf
