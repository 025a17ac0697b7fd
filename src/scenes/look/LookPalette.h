#pragma once
// The board's colours and the three themes' block shapes, in one place so every visual agrees.
// Block colours follow Okabe and Ito so that colour-blind players can tell them apart; the
// symbols repeat the colour in a second channel.
#include <string_view>

#include "core/ShapeColor.h"
#include "core/Mode.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace qf {

enum class LookTheme { Classic = 0, Move = 1, Rush = 2 };

LookTheme LookThemeOf(Mode mode);
// "Classic", "Move", "Rush" as the block themes are named; anything else reads as Classic.
LookTheme LookThemeNamed(std::string_view name);

// Colour arithmetic. Mix lerps every channel, alpha included.
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float alpha);
Color Faded(Color c, float factor);  // alpha times factor
Color Shade(Color c, float factor);  // rgb times factor, kept in 0 ... 1

Color BlockColor(ShapeColor c);
Symbol BlockSymbol(ShapeColor c);
// The symbol's own colour: white on the five colours, amber on the pale Flash block.
Color BlockSymbolColor(ShapeColor c);

// Eyes are dark ovals with a white glint, readable on every block colour, Yellow included.
inline constexpr Color kEyeColor{0.10f, 0.10f, 0.18f, 0.88f};

enum class BlockHighlight { Band, Gloss, Edge };

struct BlockStyle {
  float radius;          // corner radius, in cells
  Color topTint;         // the body's gradient leans towards this at its top
  float topTintAmount;
  float lip;             // height of the darker bottom lip, in cells
  float lipShade;        // rgb factor of the lip
  BlockHighlight highlight;
  float highlightAlpha;
};
const BlockStyle& BlockStyleOf(LookTheme theme);

struct ThemePalette {
  Color bgTop, bgBottom;          // the first level's gradient
  Color bgLateTop, bgLateBottom;  // where it drifts to as the levels climb
  Color well;                     // the board's bed, a little darker than the background
  Color frame;                    // the frame at rest
  Color accent;                   // background motes (stars, bubbles, embers)
};
const ThemePalette& ThemePaletteOf(LookTheme theme);

// The frame's two signals: the warning glow and the combo flash.
inline constexpr Color kFrameRed{1.0f, 0.27f, 0.25f, 1.f};
inline constexpr Color kFrameBlue{0.31f, 0.76f, 1.0f, 1.f};

// The power gauge's charge, top to bottom of the fill.
inline constexpr Color kGaugeFillTop{1.0f, 0.88f, 0.51f, 1.f};
inline constexpr Color kGaugeFillBottom{0.96f, 0.65f, 0.14f, 1.f};

}  // namespace qf
