#pragma once
// One lightning bolt from where it was made to `EndPoint`: a jagged line of N points, redrawn
// with fresh jitter `FrameRate` times a second, fading out and gone after `Duration` seconds.
// The line is kept in the bolt's own frame, relative to its origin; the look draws it.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace qf {

class GameObject;

// A bolt configured to live 0 s or less would never be destroyed; it lives this long instead.
inline constexpr float kShortestBoltSeconds = 0.2f;

class Lightning : public ComponentT<Lightning> {
 public:
  Vec3 EndPoint{};
  int NumberOfSegments = 12;
  float Randomness = 0.2f;
  float Duration = 0.5f;
  float FrameRate = 20.f;
  bool FadeOut = true;
  Color StartColor{1, 1, 1, 1};
  Color EndColor{1, 1, 1, 1};
  float timer = 0;
  GameObject* endObject = nullptr;  // destroyed together with the bolt
  int vertCount = 0;
  std::vector<Vec3> posList;
  float colliderWidth = 0.12f;
  std::vector<Vec2> pointList2;

  // --- the line, as a line renderer would hold it ---
  std::vector<Vec3> linePositions;  // in the bolt's own frame
  Color lineStartColor{1, 1, 1, 1};
  Color lineEndColor{1, 1, 1, 1};
  // The outline of the line, one side forward and the other back: the bolt's collider path.
  std::vector<Vec2> colliderPath;
  // How many times the line has been drawn.
  int renders = 0;

  void RenderLightning();
  Routine AnimateLightning();
  void CreateColliderLine();
  std::vector<Vec2> GetColliderPath(const std::vector<Vec2>& pointList3) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  float Jitter();

  Rng rng_{0};
};

}  // namespace qf
