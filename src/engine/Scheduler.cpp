/*
 * Keeps delayed calls, repeating calls and routine resumptions in one list of entries sorted by
 * sequence number. BeginFrame sets the time and frame that Add stamps on new entries, and Process
 * then runs those that are due. A routine that waits comes back through ResumeLater as a one-shot
 * entry carrying its handle. Cancelling just marks an entry; Process erases the marked ones at its
 * end.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace qf {

Scheduler::~Scheduler() {
  for (auto& r : routines_) r.handle.destroy();
}

Scheduler::Entry& Scheduler::Add(std::uint64_t ownerId, std::string name, Ticks delay, Ticks period) {
  Entry e;
  e.seq = nextSeq_++;
  e.ownerId = ownerId;
  e.frameScheduled = frame_;
  // A negative delay counts as zero: due now, though the frame check in Process still holds it
  // back until a later frame.
  e.due = now_ + (delay > 0 ? delay : 0);
  e.period = period;
  e.name = std::move(name);
  entries_.push_back(std::move(e));
  return entries_.back();
}

std::uint64_t Scheduler::Invoke(std::uint64_t ownerId, std::string name, std::function<void()> fn, double delaySeconds) {
  Entry& e = Add(ownerId, std::move(name), SecondsToTicks(delaySeconds), 0);
  e.fn = std::move(fn);
  return e.seq;
}

std::uint64_t Scheduler::InvokeRepeating(std::uint64_t ownerId, std::string name, std::function<void()> fn,
                                         double delaySeconds, double periodSeconds) {
  Ticks period = SecondsToTicks(periodSeconds);
  if (period <= 0) period = 1;  // a zero period would spin; one tick means "every processing"
  Entry& e = Add(ownerId, std::move(name), SecondsToTicks(delaySeconds), period);
  e.fn = std::move(fn);
  return e.seq;
}

void Scheduler::CancelInvoke(std::uint64_t ownerId) {
  // Resumptions are skipped, so cancelling an owner's calls leaves its waiting routines alone;
  // StopRoutines ends those. Entries are marked rather than erased because Process may be in the
  // middle of the list.
  for (auto& e : entries_)
    if (e.ownerId == ownerId && !e.resume) e.cancelled = true;
}

void Scheduler::CancelInvoke(std::uint64_t ownerId, const std::string& name) {
  for (auto& e : entries_)
    if (e.ownerId == ownerId && !e.resume && e.name == name) e.cancelled = true;
}

bool Scheduler::IsInvoking(std::uint64_t ownerId) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.ownerId == ownerId && !e.resume && !e.cancelled; });
}

bool Scheduler::IsInvoking(std::uint64_t ownerId, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.ownerId == ownerId && !e.resume && !e.cancelled && e.name == name;
  });
}

void Scheduler::StartRoutine(std::uint64_t ownerId, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  h.promise().scheduler = this;
  h.promise().ownerId = ownerId;
  // Registered before the first run, since DestroyRoutine ignores a handle it can't find here and
  // a routine may finish without ever waiting.
  routines_.push_back(LiveRoutine{ownerId, h});
  // Like any routine start, the body runs at once up to its first wait.
  Resume(h);
}

void Scheduler::Resume(Routine::Handle h) {
  // A routine body can start another routine, so the outer handle and its flag are saved here and
  // put back after the inner one suspends. They are restored before DestroyRoutine is called,
  // otherwise h would still equal running_ and would be flagged again instead of destroyed.
  Routine::Handle outer = std::exchange(running_, h);
  const bool outerDoomed = std::exchange(destroyRunning_, false);
  h.resume();
  const bool doomed = destroyRunning_;
  running_ = outer;
  destroyRunning_ = outerDoomed;
  if (doomed || h.done()) DestroyRoutine(h);
}

void Scheduler::DestroyRoutine(Routine::Handle h) {
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](const LiveRoutine& r) { return r.handle == h; });
  if (it == routines_.end()) return;
  // A coroutine frame must not be destroyed while its body is executing, so this only leaves a
  // flag that Resume acts on once the body suspends.
  if (h == running_) {
    destroyRunning_ = true;
    return;
  }
  routines_.erase(it);
  // A resumption left pending would make Process resume a destroyed frame.
  for (auto& e : entries_)
    if (e.resume == h) e.cancelled = true;
  h.destroy();
}

void Scheduler::StopRoutines(std::uint64_t ownerId) {
  // Handles are copied out first because DestroyRoutine erases from routines_, which would upset a
  // loop over it.
  std::vector<Routine::Handle> doomed;
  for (auto& r : routines_)
    if (r.ownerId == ownerId) doomed.push_back(r.handle);
  for (auto h : doomed) DestroyRoutine(h);
}

int Scheduler::RoutineCount(std::uint64_t ownerId) const {
  return static_cast<int>(
      std::count_if(routines_.begin(), routines_.end(), [&](const LiveRoutine& r) { return r.ownerId == ownerId; }));
}

void Scheduler::ForgetOwner(std::uint64_t ownerId) {
  CancelInvoke(ownerId);
  StopRoutines(ownerId);
}

void Scheduler::ResumeLater(Routine::Handle h, Ticks delay) {
  const std::uint64_t owner = h.promise().ownerId;
  Entry& e = Add(owner, std::string(), delay, 0);
  e.resume = h;
}

std::size_t Scheduler::PendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

void Scheduler::Process() {
  if (processing_) return;
  processing_ = true;
  // Entries are kept in scheduling order (seq grows with every push), so the due ones are
  // visited in that order. Callbacks may push new entries, which can move the vector: work on
  // sequence numbers, not references.
  std::vector<std::uint64_t>& due = due_;
  due.clear();
  // An entry added in frame 7 with no delay has frameScheduled 7, so it is first picked in frame
  // 8.
  for (const auto& e : entries_)
    if (!e.cancelled && e.frameScheduled < frame_ && e.due <= now_) due.push_back(e.seq);

  for (std::uint64_t seq : due) {
    // Binary search works because nothing is erased until the loop ends. An entry cancelled by an
    // earlier callback of this pass is skipped here.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), seq,
                               [](const Entry& e, std::uint64_t s) { return e.seq < s; });
    if (it == entries_.end() || it->seq != seq || it->cancelled) continue;
    if (it->resume) {
      Routine::Handle h = it->resume;
      // Marked before Resume, as the routine may wait again and push an entry, leaving the
      // iterator invalid.
      it->cancelled = true;  // a resumption is used once
      Resume(h);
      continue;
    }
    if (it->period == 0) {
      auto fn = std::move(it->fn);
      it->cancelled = true;
      fn();
    } else {
      // Counted from the previous due time, not from now, so late frames cause no drift: due 100
      // with period 30, run at 112, is next due at 130. Each pass runs it at most once, so a long
      // delay is caught up one call per pass.
      it->due += it->period;
      // Moved out for the call, so a callback that cancels its own entry stays alive while it
      // runs, and moved back unless it was cancelled; copying it would allocate every period.
      auto fn = std::move(it->fn);
      fn();
      // Looked up again because the callback may have added entries and moved the vector.
      auto back = std::lower_bound(entries_.begin(), entries_.end(), seq,
                                   [](const Entry& e, std::uint64_t s) { return e.seq < s; });
      if (back != entries_.end() && back->seq == seq && !back->cancelled) back->fn = std::move(fn);
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                 entries_.end());
  processing_ = false;
}

void Wait::await_suspend(Routine::Handle h) const { h.promise().scheduler->ResumeLater(h, delay); }

void NextFrame::await_suspend(Routine::Handle h) const { h.promise().scheduler->ResumeLater(h, 0); }

}  // namespace qf
