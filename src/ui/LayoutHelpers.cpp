/*
 * Fits cameras, canvases and interface elements to the screen's proportions, mostly by a single
 * correction in Start based on height over width. Two of the corrections add to the position the
 * scene gave, so running them twice would move the element twice. Turning an object and keeping a
 * notice clear of another object go on every frame instead.
 */
#include "ui/LayoutHelpers.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasScaler.h"

namespace qf {

namespace {
constexpr float kHeaderLift = 250;
constexpr float kElementLift = 100;
constexpr float kDegreesPerSecond = 100;
}  // namespace

// A width of zero yields 0, which would pass for a very wide screen; callers that test for a small
// ratio therefore check the width themselves first.
float ScreenRatio(const Engine& engine) {
  const int w = engine.screenWidth();
  return w > 0 ? static_cast<float>(engine.screenHeight()) / static_cast<float>(w) : 0.f;
}

void CanvasSmartScale::Start() {
  CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  const int w = engine().screenWidth();
  if (!scaler || w <= 0) return;
  // Whole numbers on purpose: only a screen at least twice as tall as wide follows the width.
  scaler->matchWidthOrHeight = engine().screenHeight() / w >= 2 ? 0.f : 1.f;
}

void setsize::Start() {
  Camera* camera = gameObject().GetComponent<Camera>();
  if (camera && engine().screenWidth() > 0 && ScreenRatio(engine()) < 2.0f) camera->orthographicSize = kShortScreenSize;
}

void Resethead::Start() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  // The bound itself is included: 1080 by 1920 gives 1.7777778 and is lifted, while 1080 by 2340
  // gives about 2.17 and is left alone.
  if (!rt || engine().screenWidth() <= 0 || ScreenRatio(engine()) > kSixteenNine) return;
  const Vec2 top = rt->offsetMax();
  rt->SetOffsetMax({top.x, top.y + kHeaderLift});
}

void ResetdaojuPosition::Start() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (rt && ScreenRatio(engine()) >= kSixteenNine) rt->anchoredPosition.y += kElementLift;
}

void Rotate::Start() { angle = gameObject().localEulerAngles(); }

void Rotate::Update() {
  // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
  // turns it by 2 degrees.
  angle.y += kDegreesPerSecond * engine().deltaTime();
  gameObject().SetLocalEulerAngles(angle);
}

}  // namespace qf

namespace qf {

void KeepClearOf::Place() {
  // A missing object, or one hidden through its parent, counts as not shown and gives the usual
  // place.
  if (RectTransform* rt = gameObject().GetComponent<RectTransform>())
    rt->anchoredPosition = other && other->activeInHierarchy() ? aside : usual;
}

}  // namespace qf
