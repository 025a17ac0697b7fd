/*
 * Passes a component's requests on to the engine of its owner: state changes go to the engine
 * itself, delayed calls and routines to its scheduler under id_. Scheduling therefore needs a
 * component that already has an owner.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace qf {

Engine& Component::engine() const { return owner_->engine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner, or on a template, only the flag changes.
  if (owner_ && !owner_->isTemplate()) engine().RefreshComponent(*this);
}

// Differs from enabled(): a component whose flag is set still answers false until its OnEnable has
// run.
bool Component::isActiveAndEnabled() const { return live_; }

void Component::SetUpdateIdle(bool idle) {
  // Repeating the same value must not make the engine rebuild its list.
  if (updateIdle_ == idle) return;
  updateIdle_ = idle;
  // The pass's awake list is found again, as for any other change of who is called.
  if (owner_ && !owner_->isTemplate()) engine().NoteUpdateIdleChanged();
}

void Component::Invoke(std::string name, std::function<void()> fn, double delaySeconds) {
  engine().scheduler().Invoke(id_, std::move(name), std::move(fn), delaySeconds);
}

void Component::InvokeRepeating(std::string name, std::function<void()> fn, double delaySeconds,
                                double periodSeconds) {
  engine().scheduler().InvokeRepeating(id_, std::move(name), std::move(fn), delaySeconds, periodSeconds);
}

// Cancels by id_ alone, so every named call of this component goes; the overload below takes one
// name.
void Component::CancelInvoke() { engine().scheduler().CancelInvoke(id_); }
void Component::CancelInvoke(const std::string& name) { engine().scheduler().CancelInvoke(id_, name); }
bool Component::IsInvoking() const { return engine().scheduler().IsInvoking(id_); }
bool Component::IsInvoking(const std::string& name) const { return engine().scheduler().IsInvoking(id_, name); }
void Component::StartCoroutine(Routine routine) { engine().scheduler().StartRoutine(id_, std::move(routine)); }
void Component::StopAllCoroutines() { engine().scheduler().StopRoutines(id_); }

}  // namespace qf
