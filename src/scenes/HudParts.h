#pragma once
// Shared pieces of the game screen's interface builder. Positions and sizes are canvas units of
// the 1080 x 1920 reference screen; interface y is up, so a band at the top has negative y.
#include <functional>
#include <string>

#include "core/Mode.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace qf {

class ClassicUiController;
class GameObject;
class Scene;
class StorePage;
struct GameSceneRefs;

struct HudPalette {
  Color panel;      // buttons and pills, a lighter step of the mode's background
  Color panelEdge;  // their rims
  Color deep;       // veils and tracks, darker than the background
  Color soft;       // captions
};
HudPalette HudPaletteOf(Mode mode);

inline const Color kHudWhite{1, 1, 1, 1};
inline const Color kHudAccent = Color{0.961f, 0.651f, 0.137f, 1};  // #F5A623, the main action
inline const Color kHudGold = Color{1.f, 0.827f, 0.306f, 1};       // #FFD34E, records and combos
inline const Color kHudInk = Color{0.231f, 0.122f, 0.169f, 1};     // #3B1F2B, text on gold
inline const Color kHudShadow{0, 0, 0, 0.35f};

// A child with a rectangle at one anchor point (anchorMin = anchorMax = anchor).
GameObject* HudRect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
// A child covering its parent's rectangle, inset by `inset` on every side (negative grows it).
GameObject* HudFill(GameObject& parent, const std::string& name, float inset = 0);
// A child spanning the anchors' box, e.g. the left half {0, 0}-{0.5, 1}.
GameObject* HudSpan(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax);
Text& HudText(GameObject& obj, float fontSize, Color color, TextAlign align, bool bold);

void BuildHudTopBand(ClassicUiController& ui, GameObject& canvas, const GameSceneRefs& refs, const HudPalette& pal);
void BuildHudPropButtons(ClassicUiController& ui, GameObject& canvas, Scene& scene, const HudPalette& pal);
// The prop manager and its pages; the canvas's children [topBandFirst, topBandEnd) are the top
// band, which the preparation page hides.
void BuildHudPropPages(ClassicUiController& ui, GameObject& canvas, Scene& scene, const GameSceneRefs& refs,
                       const HudPalette& pal, int topBandFirst, int topBandEnd);
void BuildHudNotices(GameObject& canvas);
void BuildHudRoundEnd(GameObject& canvas, const HudPalette& pal);
void BuildHudRewards(GameObject& canvas, const HudPalette& pal);
// The store page and the flying diamond's template.
void BuildHudStore(ClassicUiController& ui, GameObject& canvas, Scene& scene, const HudPalette& pal);
// The store page alone ("Store UI"), for any screen; `reward` pays a watched video.
StorePage& BuildStorePage(GameObject& canvas, const HudPalette& pal, std::function<void(int)> reward);

}  // namespace qf
