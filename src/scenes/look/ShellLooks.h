#pragma once
// The looks of the start-up scene, the menu and the tutorial: the stepped spinner, the game's
// name built from blocks, the menu characters, the lock covers' jiggle, the switches' on/off
// words and the tutorial's shade with its window onto the rows in play.
#include <string>

#include "engine/Component.h"
#include "engine/ui/UiLayout.h"
#include "scenes/look/LookPalette.h"

namespace qf {

class Animator;
class SkeletonAnimation;
class Toggle;

// Eight dots on a ring, the brightest leading; turned by its object's z angle, so it moves in
// the steps the loader gives it.
class SpinnerLook : public UiRendererT<SpinnerLook> {
 public:
  Color color{1, 1, 1, 1};
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// The game's name over a row of blocks in the five colours, each with its symbol.
class TitleLook : public UiRendererT<TitleLook> {
 public:
  std::string title = "QUILLFALL";
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// A mode's character: a big block creature in the theme's colours. It hops and waves while
// its skeleton plays "interactive" and breathes while "normal" plays.
class MenuCharacterLook : public UiRendererT<MenuCharacterLook> {
 public:
  LookTheme theme = LookTheme::Classic;
  Color body{0, 0.62f, 0.45f, 1};
  const SkeletonAnimation* skeleton = nullptr;
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// A lock cover: a grey veil over the card with a padlock that jiggles while its animator is in
// "Shake" and opens in "Open".
class LockCoverLook : public UiRendererT<LockCoverLook> {
 public:
  const Animator* animator = nullptr;
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// The word beside a switch: the label's text for on or for off, so the state reads without
// colour.
class ToggleStateText : public ComponentT<ToggleStateText> {
 public:
  const Toggle* toggle = nullptr;
  std::string onLabel = "On";
  std::string offLabel = "Off";

 protected:
  void Update() override;
};

// The tutorial's shade: everything outside its own rectangle (scaled with the object) is
// darkened, so the rows in play show through a window.
class TutorialShadeLook : public UiRendererT<TutorialShadeLook> {
 public:
  Color color{0.02f, 0.03f, 0.08f, 0.62f};
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
