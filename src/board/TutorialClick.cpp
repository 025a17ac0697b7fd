/*
 * Slides the hand by a fixed step on a repeating timer, in the direction leftmove selects.
 */
#include "board/TutorialClick.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"

namespace qf {

void TutorialClick::Start() { InvokeRepeating("DoMoveX", [this] { DoMoveX(); }, 0, 0.05); }

void TutorialClick::DoMoveX() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  float& x = rt->anchoredPosition.x;
  if (leftmove) {
    if (x > startxpoint) moveleft = true;
    // With the defaults, -320 is past -310, so x returns to 120 and the same call moves it to 100.
    if (x < endxpoint) x = startxpoint;
    if (moveleft) x -= movepiex;
  } else {
    if (x > startxpoint) moveright = true;
    if (x > endxpoint) x = startxpoint;
    if (moveright) x += movepiex;
  }
}

}  // namespace qf
