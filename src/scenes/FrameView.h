#pragma once
// The picture of one frame, as every front end asks for it: the scene's draw list in pixels of
// the logical screen (engine.screenWidth() x screenHeight()). The window, the screenshot writer
// and the benchmarks all come through here so they cannot disagree about what a frame shows.
#include "engine/DrawList.h"
#include "engine/Renderer.h"

namespace qf {

class Engine;

// The layout the interface is authored for; the canvas scales from it.
inline constexpr float kReferenceWidth = 1080.f;
inline constexpr float kReferenceHeight = 1920.f;

// Interface units to pixels for a screen of w x h when the scene has no canvas scaler: the
// reference layout fitted inside the screen.
float CanvasScaleFor(float screenWidth, float screenHeight);

// The main camera and the canvas scale of the engine's current scene (its CanvasScaler's, if
// it has one).
RenderContext MakeRenderContext(const Engine& engine);

// Clears `out` and fills it with the current scene's commands; an engine without a scene
// gives an empty list.
void BuildFrameDrawList(const Engine& engine, DrawList& out);

}  // namespace qf
