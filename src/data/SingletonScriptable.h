#pragma once
// A type with exactly one live instance, found by a class-level Instance().
//
// This is the only global state of the game: the registry of shared services (MasterManager)
// is reached from everywhere through it, so the per-type list of live instances, the cached
// reference and the log hook below are process-wide. Everything else is passed explicitly.
//
// Every instance enters its type's list when it is constructed and leaves it when it is
// destroyed (clearing the cached reference if it was the cached one), so Instance() never hands
// out a dead object. The lookup asks the list only while nothing is cached: exactly one live
// instance is cached and returned; none or several log an error line, return nullptr and keep
// the cache empty, so the next call looks again.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/Log.h"

namespace qf {

class SingletonScriptableLog {
 public:
  // The app sets this once at start-up; nullptr stops the lookup's error lines from reaching
  // a log (they then go to stderr, so a missing registry is never silent).
  static void SetLog(Log* log) { log_ = log; }

 protected:
  static void Error(const char* text) {
    if (log_ != nullptr) {
      log_->Error(text);
    } else {
      std::fprintf(stderr, "%s\n", text);
    }
  }

 private:
  static inline Log* log_ = nullptr;
};

template <class T>
class SingletonScriptable : public SingletonScriptableLog {
 public:
  static T* Instance() {
    if (instance_ != nullptr) return static_cast<T*>(instance_);
    const std::vector<SingletonScriptable*>& found = Loaded();
    if (found.empty()) {
      Error("SingletonScriptable Object Not Found!!!");
      return nullptr;
    }
    if (found.size() > 1) {
      Error("Multiple SingletonScriptable Objects!!!");
      return nullptr;
    }
    // Only fully built objects are ever looked up, so the downcast is to a complete T.
    instance_ = found.front();
    return static_cast<T*>(instance_);
  }

  SingletonScriptable(const SingletonScriptable&) = delete;
  SingletonScriptable& operator=(const SingletonScriptable&) = delete;

 protected:
  SingletonScriptable() { Loaded().push_back(this); }
  ~SingletonScriptable() {
    auto& list = Loaded();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  // Base pointers throughout: an instance registers itself before its T part exists and leaves
  // after its T part is gone, when no pointer to T may be formed from it.
  static std::vector<SingletonScriptable*>& Loaded() {
    static std::vector<SingletonScriptable*> loaded;
    return loaded;
  }
  static inline SingletonScriptable* instance_ = nullptr;
};

}  // namespace qf
