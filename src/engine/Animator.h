#pragma once
// A small animator: named states (each playing one clip), transitions fired by trigger, bool or
// integer parameters, and the name of the clip playing so that game code can ask what it shows.
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace qf {

class Animator : public ComponentT<Animator> {
 public:
  struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;  // fires on this trigger (empty: not a trigger transition)
    std::string boolName;  // or when this bool has boolValue
    bool boolValue = true;
  };

  void AddState(const std::string& state, const std::string& clip);
  // A state that plays its clip once and then moves on by itself.
  void AddTimedState(const std::string& state, const std::string& clip, double seconds, const std::string& next);
  void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
  void SetDefaultState(const std::string& state);

  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;

  const std::string& state() const { return state_; }
  std::string currentClip() const;
  // Every trigger set so far, in order; the headless driver and tests read it.
  const std::vector<std::string>& triggerLog() const { return triggerLog_; }

 private:
  void Go(const std::string& to);
  void NoteState();

 protected:
  void Update() override;

 private:
  struct Timed {
    double seconds;
    std::string next;
  };
  std::map<std::string, Timed> timed_;
  double stateTime_ = 0;
  std::map<std::string, std::string> clips_;
  std::vector<Transition> transitions_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::string state_;
  bool inTimedState_ = false;  // state_ is one of timed_
  std::vector<std::string> triggerLog_;
};

}  // namespace qf
