#pragma once

namespace qf {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

// Every tween that does not ask for an easing gets this one. Falls and rises of the board use it,
// so changing it here changes the feel of the whole game at once.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace qf
