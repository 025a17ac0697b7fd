/*
 * Builds tweens and runs them against engine time. The functions in the tween namespace change
 * nothing themselves: they pack a target, a duration and a begin closure into a spec, which Append
 * places on a timeline at a fixed offset. Step then brings the timelines up to the given time;
 * when a step is due, Advance calls its begin once to get a setter, and feeds that setter eased
 * progress until the step ends. Killing or completing a tween only sets a flag, and flagged tweens
 * are erased after the walk.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace qf {

namespace tween {

TweenSpec MoveX(GameObject& target, float to, double duration) {
  GameObject* t = &target;
  return {t, duration, kDefaultEase, [t, to]() -> std::function<void(float)> {
            const float from = t->position().x;
            return [t, from, to](float p) {
              // The position is read again on each call and only x is replaced, so a MoveY running
              // at the same time keeps its own axis.
              Vec3 pos = t->position();
              pos.x = Lerp(from, to, p);
              t->SetPosition(pos);
            };
          }};
}

TweenSpec MoveY(GameObject& target, float to, double duration) {
  GameObject* t = &target;
  return {t, duration, kDefaultEase, [t, to]() -> std::function<void(float)> {
            const float from = t->position().y;
            return [t, from, to](float p) {
              Vec3 pos = t->position();
              pos.y = Lerp(from, to, p);
              t->SetPosition(pos);
            };
          }};
}

TweenSpec Move(GameObject& target, Vec2 to, double duration) {
  GameObject* t = &target;
  return {t, duration, kDefaultEase, [t, to]() -> std::function<void(float)> {
            const Vec3 from = t->position();
            return [t, from, to](float p) {
              Vec3 pos = t->position();
              pos.x = Lerp(from.x, to.x, p);
              pos.y = Lerp(from.y, to.y, p);
              t->SetPosition(pos);
            };
          }};
}

TweenSpec LocalMove(GameObject& target, Vec3 to, double duration) {
  GameObject* t = &target;
  return {t, duration, kDefaultEase, [t, to]() -> std::function<void(float)> {
            const Vec3 from = t->localPosition();
            return [t, from, to](float p) {
              // All three axes are written each time, so whatever else sets the local position
              // during the move is overwritten.
              t->SetLocalPosition({Lerp(from.x, to.x, p), Lerp(from.y, to.y, p), Lerp(from.z, to.z, p)});
            };
          }};
}

TweenSpec Scale(GameObject& target, Vec3 to, double duration) {
  GameObject* t = &target;
  return {t, duration, kDefaultEase, [t, to]() -> std::function<void(float)> {
            const Vec3 from = t->localScale();
            return [t, from, to](float p) {
              t->SetLocalScale({Lerp(from.x, to.x, p), Lerp(from.y, to.y, p), Lerp(from.z, to.z, p)});
            };
          }};
}

TweenSpec ColorTo(GameObject& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  double duration) {
  // The owner is never written to here. It becomes the spec's target, so Advance stops the tween
  // once the owner is gone, before get or set is called again.
  return {&owner, duration, kDefaultEase, [get, set, to]() -> std::function<void(float)> {
            const Color from = get();
            return [set, from, to](float p) {
              set({Lerp(from.r, to.r, p), Lerp(from.g, to.g, p), Lerp(from.b, to.b, p), Lerp(from.a, to.a, p)});
            };
          }};
}

TweenSpec Vec2To(GameObject& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                 double duration) {
  return {&owner, duration, kDefaultEase, [get, set, to]() -> std::function<void(float)> {
            const Vec2 from = get();
            return [set, from, to](float p) { set({Lerp(from.x, to.x, p), Lerp(from.y, to.y, p)}); };
          }};
}

TweenSpec FloatTo(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                  double duration) {
  return {&owner, duration, kDefaultEase, [get, set, to]() -> std::function<void(float)> {
            const float from = get();
            return [set, from, to](float p) { set(Lerp(from, to, p)); };
          }};
}

TweenSpec Punch(GameObject& target, Vec3 offset, double duration, int vibrato, float elasticity) {
  GameObject* t = &target;
  // At least one swing, because with zero the sine would stay flat and nothing would move.
  const int swings = std::max(1, vibrato);
  const float back = std::clamp(elasticity, 0.f, 1.f);
  return {t, duration, Ease::Linear, [t, offset, swings, back]() -> std::function<void(float)> {
            const Vec3 origin = t->localPosition();
            return [t, origin, offset, swings, back](float p) {
              // The end writes the stored origin itself, so no rounding in the wave leaves the
              // object slightly off.
              if (p >= 1.f) {
                t->SetLocalPosition(origin);
                return;
              }
              // A decaying sine: full strength at the start, nothing at the end; the swings
              // back past the origin are scaled by the elasticity.
              float wave = std::sin(p * static_cast<float>(swings) * 3.14159265f);
              // Each swing is half a sine wave. With 2 swings and an elasticity of 0.5, p = 0.25
              // gives a wave of 1 and k = 0.75, while p = 0.75 gives -1, cut to -0.5, and k =
              // -0.125.
              if (wave < 0.f) wave *= back;
              const float k = wave * (1.f - p);
              t->SetLocalPosition(origin + offset * k);
            };
          }};
}

}  // namespace tween

Tween& Tween::Append(TweenSpec spec) {
  // A step starts where the timeline ends so far: moves of 0.5 s and 0.3 s get offsets 0 and 0.5
  // and leave end_ at 0.8. A negative duration counts as zero, so end_ never goes back.
  Step s{Step::Move, end_, std::move(spec), {}, 0, {}, false, false};
  // The id is kept beside the pointer so that Advance can ask whether the target lives without
  // touching it; 0 means no target and skips that check.
  s.targetId = s.spec.target ? s.spec.target->id() : 0;
  end_ += std::max(0.0, s.spec.duration);
  steps_.push_back(std::move(s));
  return *this;
}

Tween& Tween::AppendInterval(double seconds) {
  // The step itself finishes as soon as it is reached. The wait comes from end_ growing, which
  // delays both the later steps and the completion.
  steps_.push_back(Step{Step::Interval, end_, {}, {}, 0, {}, false, false});
  end_ += std::max(0.0, seconds);
  return *this;
}

Tween& Tween::PrependInterval(double seconds) {
  const double d = std::max(0.0, seconds);
  // No step is added, the present ones just move: with d = 0.2, offsets 0 and 0.5 become 0.2 and
  // 0.7.
  for (auto& s : steps_) s.offset += d;
  end_ += d;
  return *this;
}

Tween& Tween::AppendCallback(std::function<void()> fn) {
  // A callback takes no time, so end_ stays and the step appended next shares its offset but runs
  // after it.
  steps_.push_back(Step{Step::Callback, end_, {}, std::move(fn), 0, {}, false, false});
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

Tween& Tween::SetEase(Ease e) {
  for (auto& s : steps_)
    if (s.kind == Step::Move) s.spec.ease = e;
  return *this;
}

double Tween::duration() const { return end_; }

// Each tween has its own heap allocation, so the returned reference stays good when the list
// grows.
Tween& Tweens::Add(GameObject* owner) {
  auto t = std::make_unique<Tween>();
  t->id_ = nextId_++;
  t->ownerId_ = owner ? owner->id() : 0;
  t->start_ = engine_->time();
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

Tween& Tweens::Play(TweenSpec spec) {
  Tween& t = Add(spec.target);
  t.Append(std::move(spec));
  return t;
}

Tween& Tweens::Sequence(GameObject& owner) { return Add(&owner); }

// One step aimed at the object is enough to kill the whole timeline, even if another object owns
// it.
void Tweens::KillTarget(std::uint64_t objectId) {
  for (auto& t : tweens_) {
    if (t->ownerId_ == objectId) t->killed_ = true;
    for (const auto& s : t->steps_)
      if (s.targetId == objectId) t->killed_ = true;
  }
}

// Looks at owners only, unlike KillTarget: a timeline of another object that moves this one is not
// counted.
bool Tweens::HasTweens(std::uint64_t objectId) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->killed_ && !t->completed_ && t->ownerId_ == objectId;
  });
}

std::size_t Tweens::count() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed_ && !t->completed_; }));
}

bool Tweens::Advance(Tween& t, Ticks now) {
  const double elapsed = TicksToSeconds(now - t.start_);
  for (std::size_t i = 0; i < t.steps_.size(); ++i) {
    // Asked before each step, since a callback or setter just run may have killed this tween.
    if (t.killed_) return true;
    Tween::Step& s = t.steps_[i];
    if (s.finished) continue;
    if (elapsed + 1e-8 < s.offset) break;  // later steps start later still
    switch (s.kind) {
      case Tween::Step::Interval:
        s.finished = true;
        break;
      case Tween::Step::Callback:
        s.finished = true;
        if (s.callback) s.callback();
        break;
      case Tween::Step::Move: {
        // This must come before begin and apply, whose closures may hold a raw pointer to the
        // target.
        if (s.targetId && !engine_->IsAlive(s.targetId)) {
          t.killed_ = true;
          return true;
        }
        if (!s.begun) {
          // Begun once and in list order, so a frame long enough to pass a whole earlier step has
          // applied that step's end value before this start is read.
          s.begun = true;
          if (s.spec.begin) s.apply = s.spec.begin();
        }
        const double local = elapsed - s.offset;
        // Timelines add offsets in seconds; a tenth of a tick of slack keeps a step that ends on
        // a frame boundary from finishing one frame late.
        const bool done = s.spec.duration <= 0 || local + 1e-8 >= s.spec.duration;
        // A step at offset 1.0 lasting 0.5 s is at local 0.25 and p = 0.5 when 1.25 s have
        // elapsed. A zero duration is already done and never divides.
        const float p = done ? 1.f : static_cast<float>(local / s.spec.duration);
        // The ease is skipped at the end, so the setter gets exactly 1 whatever the curve would
        // return.
        if (s.apply) s.apply(p >= 1.f ? 1.f : Evaluate(s.spec.ease, p));
        if (p >= 1.f) s.finished = true;
        break;
      }
    }
  }
  if (t.killed_) return true;
  // Finished steps alone are not enough: a trailing interval is finished at once, and only end_
  // makes the completion wait for it.
  if (elapsed + 1e-8 >= t.end_ && std::all_of(t.steps_.begin(), t.steps_.end(), [](const auto& s) { return s.finished; })) {
    t.completed_ = true;
    if (t.onComplete_) {
      // Moved out first, so a handler that sets OnComplete again does not replace the function
      // that is running.
      auto fn = std::move(t.onComplete_);
      fn();
    }
    return true;
  }
  return false;
}

void Tweens::Step(Ticks now) {
  // Tweens created by completion callbacks join the list and first step next frame.
  const std::size_t n = tweens_.size();
  // Callbacks may add tweens and make the list reallocate, so the walk uses its own copy of the
  // pointers.
  std::vector<Tween*> current;
  current.reserve(n);
  for (std::size_t i = 0; i < n; ++i) current.push_back(tweens_[i].get());
  for (Tween* t : current) {
    if (t->killed_ || t->completed_) continue;
    Advance(*t, now);
  }
  // A reference from Play or Sequence to an ended tween stops being valid here.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const auto& t) { return t->killed_ || t->completed_; }),
                tweens_.end());
}

}  // namespace qf
