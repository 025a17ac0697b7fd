/*
 * Keeps one current state and moves it along transitions when a trigger or bool is set, or when a
 * timed state runs out. Go makes each of these moves, and NoteState keeps the cached inTimedState_
 * in step with state_ and timed_.
 */
#include "engine/Animator.h"

#include "engine/Engine.h"

namespace qf {

void Animator::AddState(const std::string& state, const std::string& clip) {
  clips_[state] = clip;
  // The first state added becomes the current one until something else is chosen.
  if (state_.empty()) state_ = state;
  NoteState();
}

void Animator::AddTimedState(const std::string& state, const std::string& clip, double seconds,
                             const std::string& next) {
  AddState(state, clip);
  timed_[state] = Timed{seconds, next};
  // Needed again: AddState ran its check before timed_ held this entry, so a current state would
  // still count as untimed.
  NoteState();
}

void Animator::SetDefaultState(const std::string& state) {
  state_ = state;
  NoteState();
}

void Animator::NoteState() { inTimedState_ = timed_.count(state_) != 0; }

void Animator::Go(const std::string& to) {
  // A move to a state that was never added is ignored. Moving to the current state restarts its
  // time.
  if (!clips_.count(to)) return;
  state_ = to;
  stateTime_ = 0;
  NoteState();
}

void Animator::Update() {
  // Most animators rest in a state that never ends by itself; they cost no lookup per frame.
  if (!inTimedState_) return;
  auto it = timed_.find(state_);
  if (it == timed_.end()) return;
  stateTime_ += engine().deltaTime();
  if (stateTime_ >= it->second.seconds) Go(it->second.next);
}

void Animator::SetTrigger(const std::string& name) {
  triggerLog_.push_back(name);
  // The first match in the order of adding wins. A trigger that matches nothing is logged but not
  // kept for a later state.
  for (const auto& t : transitions_) {
    if (t.trigger == name && (t.from.empty() || t.from == state_)) {
      Go(t.to);
      return;
    }
  }
}

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  for (const auto& t : transitions_) {
    if (!t.boolName.empty() && t.boolName == name && t.boolValue == value && (t.from.empty() || t.from == state_)) {
      Go(t.to);
      return;
    }
  }
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

std::string Animator::currentClip() const {
  auto it = clips_.find(state_);
  return it == clips_.end() ? std::string() : it->second;
}

}  // namespace qf
