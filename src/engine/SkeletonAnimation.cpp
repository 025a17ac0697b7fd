#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace qf {

const SkeletonAnimation::Clip* SkeletonAnimation::Find(const std::string& name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

bool SkeletonAnimation::HasClip(const std::string& name) const { return Find(name) != nullptr; }

void SkeletonAnimation::PlayOnce(const std::string& name) {
  // A clip the skeleton lacks plays nothing, as with any missing animation.
  if (!Find(name)) return;
  queued_.clear();
  current_ = name;
  repeats_ = 1;
  startedAt_ = engine().time();
  auto it = std::find_if(counts_.begin(), counts_.end(), [&](const auto& p) { return p.first == name; });
  if (it == counts_.end())
    counts_.emplace_back(name, 1);
  else
    ++it->second;
  SetUpdateIdle(false);
}

void SkeletonAnimation::Play(const std::string& name) {
  const Clip* c = Find(name);
  if (!c) return;
  PlayOnce(name);
  repeats_ = c->defaultRepeat;
  // A clip that plays for ever never ends, so nothing is left for Update to do.
  SetUpdateIdle(repeats_ == 0);
}

void SkeletonAnimation::Stop() {
  current_.clear();
  queued_.clear();
  SetUpdateIdle(true);
}

double SkeletonAnimation::elapsed() const {
  return current_.empty() ? 0.0 : TicksToSeconds(engine().time() - startedAt_);
}

int SkeletonAnimation::playCount(const std::string& name) const {
  for (const auto& p : counts_)
    if (p.first == name) return p.second;
  return 0;
}

void SkeletonAnimation::Update() {
  // Only the end of a clip played a given number of times needs watching.
  if (current_.empty() || repeats_ == 0) {
    SetUpdateIdle(true);
    return;
  }
  const Clip* c = Find(current_);
  if (c && elapsed() >= c->seconds * repeats_) {
    current_.clear();
    if (!queued_.empty()) Play(std::exchange(queued_, std::string()));
  }
}

}  // namespace qf
