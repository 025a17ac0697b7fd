#pragma once
// The interface's share of the pointer. Installed on the engine's input, it takes a press when
// an interface element is under it, before the world's colliders see it:
//   1. popups first, the one drawn on top first: a control of that popup under the pointer is
//      pressed; otherwise a modal popup's backdrop swallows the press;
//   2. then the topmost interactable button, toggle or slider under the pointer, in draw order.
// The moves and the release of a press the interface took go to the same control, which decides
// (a button clicks only when the release is on it too).
#include <vector>

#include "engine/Renderer.h"

namespace qf {

class Engine;
class Scene;

void InstallInterfaceInput(Engine& engine);

}  // namespace qf
