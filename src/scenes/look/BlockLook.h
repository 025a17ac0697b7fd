#pragma once
// A block as the player sees it: a rounded body over its cells with a highlight and a darker
// lip, its colour's symbol on the first cell, two eyes, the gift on the last cell, and the
// skeleton's clips played procedurally ("shake", "drop", "pink1still", "light").
//
// What the drawing promises (the tests hold it to this): the first command is the block's
// silhouette over its cells less the gap; the body is the Gradient whose bottom colour is the
// block's colour; every colour is multiplied by the shared block material's alpha.
#include <cstdint>
#include <string>

#include "engine/Renderer.h"
#include "scenes/look/LookPalette.h"

namespace qf {

class Player;

class ShapeHelper;

class BlockLook : public RendererT<BlockLook> {
 public:
  LookTheme theme = LookTheme::Classic;
  const ShapeHelper* materials = nullptr;  // its first material's alpha fades every block
  // The board whose tutorial step decides which marked block glows: only the one asked for now.
  const Player* board = nullptr;

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// How open a block's eyes are (0 shut ... 1 open) at engine time `now` while `clip` plays.
// Idle blocks blink at moments of their own, derived from their object id.
float BlockEyeOpenness(std::uint64_t objectId, double now, const std::string& clip);

}  // namespace qf
