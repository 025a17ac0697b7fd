#pragma once
// Stand-in for a skeletal animation: a named clip playing once, looping by its own repeat count,
// or nothing. The drawing reads `current()` and `phase()` to animate the block procedurally.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"

namespace qf {

class SkeletonAnimation : public ComponentT<SkeletonAnimation> {
 public:
  struct Clip {
    std::string name;
    double seconds = 0.5;
    int defaultRepeat = 0;  // 0 loops for ever
  };

  void AddClip(Clip clip) { clips_.push_back(std::move(clip)); }
  bool HasClip(const std::string& name) const;

  void PlayOnce(const std::string& name);
  // With the clip's own repeat count.
  void Play(const std::string& name);
  void Stop();
  // Plays `name` with its own repeat count once the one-shot clip now playing has ended.
  void Queue(const std::string& name) { queued_ = name; }

  const std::string& current() const { return current_; }
  bool playing() const { return !current_.empty(); }
  // Seconds into the current clip (0 when stopped).
  double elapsed() const;
  // Every clip started, for tests and the drawing of one-shot effects.
  int playCount(const std::string& name) const;

 protected:
  void Update() override;

 private:
  const Clip* Find(const std::string& name) const;
  std::vector<Clip> clips_;
  std::string current_;
  Ticks startedAt_ = 0;
  int repeats_ = 0;  // 0 for ever
  std::string queued_;
  std::vector<std::pair<std::string, int>> counts_;
};

}  // namespace qf
