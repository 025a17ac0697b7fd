#pragma once
// Tweens: a value moves from where it is to where it should be over a duration.
//
// Every tween is a timeline of steps (waits, tweens, callbacks); a single move is a timeline of
// one step. A tween belongs to an object and dies with it, silently: no completion callback runs
// for a tween whose object was destroyed. Start values are read when a step begins, so a step
// that follows a wait starts from wherever its target is by then.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace qf {

class Engine;
class GameObject;

struct TweenSpec {
  GameObject* target = nullptr;
  double duration = 0;
  Ease ease = kDefaultEase;
  // Called when the step begins: reads the start values and returns the setter for a progress
  // already passed through the easing (0 at the start, exactly 1 at the end).
  std::function<std::function<void(float)>()> begin;

  TweenSpec& SetEase(Ease e) {
    ease = e;
    return *this;
  }
};

namespace tween {
TweenSpec MoveX(GameObject& target, float to, double duration);
TweenSpec MoveY(GameObject& target, float to, double duration);
TweenSpec Move(GameObject& target, Vec2 to, double duration);  // world x and y; z is the motion mark
TweenSpec LocalMove(GameObject& target, Vec3 to, double duration);
TweenSpec Scale(GameObject& target, Vec3 to, double duration);
TweenSpec ColorTo(GameObject& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  double duration);
TweenSpec Vec2To(GameObject& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                 double duration);  // anchored positions of interface rectangles
TweenSpec FloatTo(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                  double duration);
// Shakes the local position by `offset` and comes back to exactly where it started.
// `vibrato` is the number of swings, `elasticity` (0 … 1) how far each swing goes back past
// the start.
TweenSpec Punch(GameObject& target, Vec3 offset, double duration, int vibrato = 10, float elasticity = 1.f);
}  // namespace tween

class Tween {
 public:
  Tween& Append(TweenSpec spec);
  Tween& AppendInterval(double seconds);
  Tween& PrependInterval(double seconds);
  Tween& AppendCallback(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& SetEase(Ease e);  // for every tween step already appended
  void Kill() { killed_ = true; }

  std::uint64_t id() const { return id_; }
  bool killed() const { return killed_; }
  double duration() const;

 private:
  friend class Tweens;
  struct Step {
    enum Kind { Interval, Move, Callback } kind;
    double offset;  // seconds from the timeline's start
    TweenSpec spec;
    std::function<void()> callback;
    std::uint64_t targetId = 0;
    std::function<void(float)> apply;
    bool begun = false;
    bool finished = false;
  };
  double end_ = 0;  // seconds from the start to the end of the last step
  std::uint64_t id_ = 0;
  std::uint64_t ownerId_ = 0;
  Ticks start_ = 0;
  std::vector<Step> steps_;
  std::function<void()> onComplete_;
  bool killed_ = false;
  bool completed_ = false;
};

class Tweens {
 public:
  explicit Tweens(Engine& engine) : engine_(&engine) {}

  // Starts a one-step tween now.
  Tween& Play(TweenSpec spec);
  // An empty timeline owned by `owner`, started now; fill it before the frame's tween step.
  Tween& Sequence(GameObject& owner);

  void KillTarget(std::uint64_t objectId);
  bool HasTweens(std::uint64_t objectId) const;
  std::size_t count() const;

  // Engine-facing: steps every tween to engine time `now`.
  void Step(Ticks now);
  void Clear() { tweens_.clear(); }

 private:
  Tween& Add(GameObject* owner);
  bool Advance(Tween& t, Ticks now);

  Engine* engine_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::uint64_t nextId_ = 1;
};

}  // namespace qf
