/*
 * Builds a jittered line from the bolt's position to EndPoint and derives a collider outline from
 * it. Start seeds the jitter, then either starts the coroutine that redraws at FrameRate or draws
 * once; each redraw refills linePositions before the collider path is made from them. Update runs
 * beside this on its own clock, fading the colours and destroying the object when timer reaches
 * Duration.
 */
#include "props/Lightning.h"

#include <cmath>
#include <deque>

#include "engine/Engine.h"

namespace qf {

void Lightning::Start() {
  // Each bolt jitters in its own way, yet a run fed the same inputs draws the same bolts.
  rng_ = Rng(gameObject().id() * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(engine().LocalNowTicks()));
  // The negated test also catches NaN, which `Duration <= 0` would let through.
  if (!(Duration > 0)) Duration = kShortestBoltSeconds;
  lineStartColor = StartColor;
  lineEndColor = EndColor;
  if (FrameRate > 0)
    StartCoroutine(AnimateLightning());
  else
    RenderLightning();
}

float Lightning::Jitter() {
  const double u = static_cast<double>(rng_.NextU64() >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
  return static_cast<float>(-Randomness + 2.0 * Randomness * u);
}

void Lightning::RenderLightning() {
  const int n = NumberOfSegments;
  if (vertCount != n) {
    linePositions.assign(static_cast<std::size_t>(std::max(0, n)), Vec3{});
    vertCount = n;
  }
  if (n <= 0) return;
  const Vec3 o = gameObject().position();
  const Vec3 d{EndPoint.x - o.x, EndPoint.y - o.y, EndPoint.z - o.z};
  linePositions[0] = {0, 0, 0};
  for (int i = 1; i < n; ++i) {
    // With 12 points the inner ones lie near 1/12 to 10/12 of the way; the twelfth is overwritten
    // by the tip below.
    const float f = static_cast<float>(i) / static_cast<float>(n);
    const float jx = Jitter();
    const float jy = Jitter();
    linePositions[static_cast<std::size_t>(i)] = {d.x * f + jx, d.y * f + jy, 0};
  }
  // The jitter never moves the tip: the bolt always lands exactly on its target.
  if (n > 1) linePositions[static_cast<std::size_t>(n - 1)] = d;
  ++renders;
  CreateColliderLine();
}

Routine Lightning::AnimateLightning() {
  for (;;) {
    RenderLightning();
    co_await Wait(1.0 / static_cast<double>(FrameRate));
  }
}

void Lightning::Update() {
  lineStartColor = StartColor;
  lineEndColor = EndColor;
  if (timer >= Duration) return;
  timer += engine().deltaTime();
  if (FadeOut) {
    // The fraction is taken from the alpha that is left, so the fade compounds: at half the
    // duration an alpha of 0.8 drops to 0.4 in that frame.
    const float f = std::min(1.f, timer / Duration);
    StartColor.a += (0.f - StartColor.a) * f;
    EndColor.a += (0.f - EndColor.a) * f;
  }
  if (timer >= Duration) {
    if (endObject) engine().Destroy(endObject);
    engine().Destroy(&gameObject());
  }
}

void Lightning::CreateColliderLine() {
  posList = linePositions;
  pointList2.clear();
  for (const Vec3& p : posList) pointList2.push_back({p.x, p.y});
  colliderPath = GetColliderPath(pointList2);
}

std::vector<Vec2> Lightning::GetColliderPath(const std::vector<Vec2>& pointList3) const {
  std::deque<Vec2> outline;
  const float half = colliderWidth / 2.f;
  const std::size_t n = pointList3.size();
  for (std::size_t i = 1; i < n; ++i) {
    const Vec2 a = pointList3[i - 1];
    const Vec2 b = pointList3[i];
    // (a - b, 0) x (0, 0, 1) = (dy, -dx, 0): a normal of the segment.
    Vec2 m{a.y - b.y, -(a.x - b.x)};
    const float len = std::sqrt(m.x * m.x + m.y * m.y);
    // Two equal points have no direction; a zero normal avoids dividing by zero.
    m = len > 0 ? Vec2{m.x / len, m.y / len} : Vec2{0, 0};
    // Pushing to both ends keeps the outline in order around the line. For (0,0) to (1,0) at width
    // 0.12 it reads (1,-0.06), (0,-0.06), (0,0.06), (1,0.06).
    outline.push_front({a.x - m.x * half, a.y - m.y * half});
    outline.push_back({a.x + m.x * half, a.y + m.y * half});
    if (i == n - 1) {
      outline.push_front({b.x - m.x * half, b.y - m.y * half});
      outline.push_back({b.x + m.x * half, b.y + m.y * half});
    }
  }
  return {outline.begin(), outline.end()};
}

}  // namespace qf
