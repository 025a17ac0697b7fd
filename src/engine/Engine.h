#pragma once
// The frame loop. One frame, always in this order:
//   1. the clock moves on by one frame
//   2. input: queued pointer events are dispatched (the input phase hooks)
//   3. Start of every component that is live and has not started (repeated for components
//      created by those Starts)
//   4. fixed steps: FixedUpdate once per whole 0.02 s that has accumulated
//   5. Update of every live component
//   6. the scheduler: due delayed calls, repeating calls and routine resumptions, in the order
//      they were scheduled
//   7. tweens: every running tween steps; completions call back in tween creation order
//   8. end of frame: objects whose destruction was requested are destroyed
// Nothing reads a clock but through Clock, so two runs fed the same inputs from the same start
// time are identical frame for frame.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KindCache.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace qf {

inline constexpr Ticks kFixedStep = kTicksPerSecond / 50;  // 0.02 s

class Engine {
 public:
  Engine(Clock& clock, Log& log);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Clock& clock() const { return *clock_; }
  Log& log() const { return *log_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }

  // Replaces the current scene at once; call it between frames (a scene switch asked for during
  // a frame goes through RequestScene and happens after the frame).
  Scene& LoadScene(std::string name);
  void RequestScene(std::function<void()> load) { pendingSceneLoad_ = std::move(load); }
  Scene* scene() const { return scene_.get(); }

  void RunFrame();
  // One frame of exactly `duration` of game time, however long it takes to run.
  void RunFixedFrame(Ticks duration);

  Ticks time() const { return clock_->Now(); }
  double timeSeconds() const { return TicksToSeconds(clock_->Now()); }
  float deltaTime() const { return static_cast<float>(TicksToSeconds(clock_->FrameDuration())); }
  std::uint64_t frameCount() const { return frame_; }
  std::int64_t LocalNowTicks() const { return clock_->LocalNowTicks(); }

  // Clones an object (a template or a live object) with its components and children. With a
  // parent the clone's local position is the original's (worldPositionStays false) or keeps the
  // original's world position (true). The clone's name is the original's followed by "(Clone)".
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
  // Destruction takes effect at the end of the frame (after the delay, if one is given); until
  // then the object is still in the hierarchy and counted.
  void Destroy(GameObject* obj, double delaySeconds = 0);
  bool IsAlive(std::uint64_t objectId) const { return objects_.count(objectId) != 0; }
  GameObject* FindById(std::uint64_t objectId) const;

  // In hierarchy order, as Scene's searches give them, but from lists the engine keeps per
  // looked-up type, in place as objects come, go and move (kinds past the first 64 looked up
  // are found again after such a change).
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : ComponentsOfKind(typeid(T), &GameObject::CastsTo<T>))
      if (includeInactive || c->gameObject().activeInHierarchy()) out.push_back(c->gameObject().As<T>(c));
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : ComponentsOfKind(typeid(T), &GameObject::CastsTo<T>))
      if (includeInactive || c->gameObject().activeInHierarchy()) return c->gameObject().As<T>(c);
    return nullptr;
  }
  // Every component of the scene in hierarchy order; valid until the hierarchy next changes.
  const std::vector<Component*>& AllComponents() const;
  // Those of them that are a kind of `wanted` (`test` tells, for a class not seen before).
  const std::vector<Component*>& ComponentsOfKind(const std::type_info& wanted, bool (*test)(const Component&)) const;

  // The device's screen in pixels; the front end sets it, layout code reads it.
  void SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // The frame rate the game asks for; a front end presents no faster than this (0: no request).
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }

  // Input (pointer dispatch) registers here; hooks run in step 2, in registration order.
  void AddInputPhase(std::function<void()> hook) { inputPhase_.push_back(std::move(hook)); }

  // Engine-internal, used by GameObject.
  std::uint64_t RegisterObject(GameObject* obj);
  void UnregisterObject(std::uint64_t id);
  std::uint64_t NextComponentId() { return nextId_++; }
  void RefreshComponent(Component& c);
  // A component left or rejoined the update pass (Component::SetUpdateIdle).
  void NoteUpdateIdleChanged() { ++wakeEpoch_; }
  // The whole scene changed (a scene loaded or going): every list is rebuilt when next used.
  void HierarchyChanged();
  // An object or component joined the hierarchy (called once it is in place) or an object is
  // leaving it. The hierarchy-ordered lists take or drop just those components where they
  // belong, so a block that comes and goes costs no walk over the whole scene; the lists of a
  // looked-up type survive a change that involves none of its kind.
  void SubtreeJoined(const GameObject& subtree);
  void SubtreeLeaving(const GameObject& subtree);
  void ComponentJoined(const Component& added);
  bool IsKindOf(const Component& c, const std::type_info& wanted, bool (*test)(const Component&)) const;

 private:
  void RunFrameBody();
  // One of the frame's passes (FixedUpdate or Update). `members` holds, in hierarchy order, the
  // components whose class may have the hook, kept as the hierarchy changes; `all` is the copy
  // the frame's pass walks, taken between frames when `members` has changed, so a pass never
  // walks a list that changes under it. `awake` holds those of `all` live, started and not
  // being destroyed, found again when one of those has changed for any component (wakeEpoch_),
  // so a frame walks only what it calls.
  struct Pass {
    struct Awake {
      Component* component;
      std::uint32_t at;  // its position in `all`
    };
    Pass(bool Component::*hook, bool ComponentClass::*lacking, bool Component::*idling = nullptr)
        : has(hook), lacks(lacking), idle(idling) {}
    bool Component::*has;
    bool ComponentClass::*lacks;
    bool Component::*idle = nullptr;  // those that said they have nothing to do stay out
    std::vector<Component*> members;
    bool changed = true;
    std::vector<Component*> all;
    std::vector<Awake> awake;
    std::uint64_t awakeEpoch = ~std::uint64_t{0};
  };
  void RunStarts();
  void RunPass(Pass& pass, void (*call)(Component&));
  static void FindAwake(Pass& pass, std::size_t from);
  void RefreshPasses();
  bool BelongsTo(const Pass& pass, const Component& c) const;
  // The flat list and the pass members take `added` (in hierarchy order) at position `at`, or
  // drop `count` components from `first`; the components after renumber.
  void InsertComponents(std::size_t at, const std::vector<Component*>& added);
  void RemoveComponents(std::size_t first, std::size_t count);
  void Renumber(std::size_t from) const;
  // The last component before o's own in hierarchy order (null: o's come first).
  Component* LastComponentBefore(const GameObject& o) const;
  // Components of sample's class were added, removed or moved: the lists that may hold them go.
  void ClassTouched(const Component& sample);
  void TouchClasses(const std::vector<Component*>& components);
  void FlushDestroyed();
  void DestroyNow(GameObject& obj);
  void CopyInto(const GameObject& from, GameObject& to);

  Clock* clock_;
  Log* log_;
  Scheduler scheduler_;
  Tweens tweens_;
  Input input_;
  std::unique_ptr<Scene> scene_;
  std::unordered_map<std::uint64_t, GameObject*> objects_;
  std::vector<std::uint64_t> doomed_;
  std::vector<std::function<void()>> inputPhase_;
  std::function<void()> pendingSceneLoad_;
  // The scene's components in hierarchy order (each knows its place, Component::order_), and of
  // them those whose FixedUpdate / Update may do something. After a scene loads they are found
  // by one walk when first needed; from then on every change is made to them in place.
  mutable std::vector<Component*> components_;
  mutable bool componentsStale_ = true;
  Pass fixedPass_{&Component::hasFixedUpdate_, &ComponentClass::lacksFixedUpdate};
  Pass updatePass_{&Component::hasUpdate_, &ComponentClass::lacksUpdate, &Component::updateIdle_};
  bool passesStale_ = true;
  // A class was seen to lack a hook: its components leave that pass before the next frame.
  bool lackLearned_ = false;
  // Live components that have not started, in no order (Component::awaitsStart_ marks them).
  std::vector<Component*> starters_;
  std::uint64_t wakeEpoch_ = 0;
  // One record per component class met, reached from each component (ClassOf).
  ComponentClass& ClassOf(const Component& c) const;
  mutable std::unordered_map<const std::type_info*, std::unique_ptr<ComponentClass>> classes_;
  // Looked-up types numbered for ComponentClass's answer bits, in the order first looked up.
  int KindNumber(const std::type_info& wanted) const;
  mutable std::unordered_map<const std::type_info*, int> kindNumbers_;
  mutable KindCache kinds_;
  struct KindList {
    const std::type_info* type = nullptr;
    bool (*test)(const Component&) = nullptr;
    std::uint64_t bit = 0;  // its answer bit in ComponentClass, 0 past the 64th looked-up type
    std::vector<Component*> components;
  };
  // The lists of numbered kinds are kept in place as the hierarchy changes (reached by number
  // through kindByNumber_, their bits in keptKinds_); those past the 64th are dropped when a
  // class that may belong to them is touched.
  mutable std::unordered_map<const std::type_info*, KindList> ofKind_;
  mutable std::array<KindList*, 64> kindByNumber_{};
  mutable std::uint64_t keptKinds_ = 0;
  mutable int unnumberedKinds_ = 0;
  bool IsNumberedKind(const Component& c, const KindList& kind) const;
  // The class's answers for every kept kind, asked where not yet known.
  void KnowKeptKinds(const Component& sample) const;
  std::uint64_t nextId_ = 1;
  std::uint64_t frame_ = 0;
  Ticks fixedAccumulator_ = 0;
  // Some live component has not started yet; spares the Start pass its scene walk otherwise.
  bool startsPending_ = false;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  int targetFrameRate_ = 0;
};

}  // namespace qf
