#pragma once
// Places the tutorial layer over the board. The tutorial's hints are anchored positions inside
// the layer, authored in units of their own; this keeps the layer moved and scaled so that those
// positions land on the board's rows and columns whatever the screen's shape, as the camera and
// the canvas show the board there.
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class TutorialLayerFit : public ComponentT<TutorialLayerFit> {
 public:
  // A point of the hints' space and the board point (world cells) it must land on.
  Vec2 anchorHint{120, -250};
  Vec2 anchorWorld{5, 3.5f};
  // A vertical distance of the hints' space and the number of rows it spans on the board; the
  // hints of tall screens are spread wider than those of shorter ones.
  float tallSpanHint = 435;
  float shortSpanHint = 315;
  float spanRows = 3;
  // Where the layer's sentence (its child "text") stands, in world cells: over the empty top of
  // the board, clear of the rows in play and of the notices' places. It keeps the canvas's own
  // size, however the layer is scaled.
  Vec2 sentenceWorld{4, 9.5f};

  // Moves and scales the layer for the screen as it is now.
  void Fit();

 protected:
  void Start() override { Fit(); }
  void Update() override { Fit(); }
};

}  // namespace qf
