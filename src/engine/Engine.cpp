#include "engine/Engine.h"

#include <algorithm>

namespace qf {

Engine::Engine(Clock& clock, Log& log) : clock_(&clock), log_(&log), tweens_(*this), input_(*this) {
  // A new engine on a clock that has already run (an app started again in the same process)
  // schedules from the clock's time, not from zero, or every delay set up before the first
  // frame would already be due.
  scheduler_.BeginFrame(clock.Now(), 0);
}

Engine::~Engine() {
  tweens_.Clear();
  scene_.reset();
}

Scene& Engine::LoadScene(std::string name) {
  if (scene_) {
    for (Component* c : AllComponents()) scheduler_.ForgetOwner(c->id());
    tweens_.Clear();
    doomed_.clear();
    scene_.reset();
  }
  scene_ = std::make_unique<Scene>(*this, std::move(name));
  HierarchyChanged();
  return *scene_;
}

const std::vector<Component*>& Engine::AllComponents() const {
  if (componentsStale_) {
    components_.clear();
    if (scene_) scene_->CollectComponents(components_);
    componentsStale_ = false;
  }
  return components_;
}

void Engine::HierarchyChanged() {
  componentsStale_ = true;
  passesStale_ = true;
  ofKind_.clear();
}

void Engine::ClassTouched(const Component& sample) {
  ComponentClass& cls = ClassOf(sample);
  // A class known to lack both hooks has no component in either pass.
  if (!cls.lacksFixedUpdate || !cls.lacksUpdate) passesStale_ = true;
  for (auto it = ofKind_.begin(); it != ofKind_.end();) {
    const std::uint64_t bit = it->second.bit;
    // A class not yet asked about this kind is taken to be one: the list is rebuilt when next
    // looked up, and the rebuild asks.
    const bool mayBe = cls.type == it->first ||
                       (bit ? !(cls.kindKnown & bit) || (cls.kindIs & bit) : IsKindOf(sample, *it->first, it->second.test));
    if (mayBe)
      it = ofKind_.erase(it);
    else
      ++it;
  }
}

void Engine::HierarchyChanged(const GameObject& subtree) {
  // A template's parts are outside every scene: no list holds them.
  if (subtree.isTemplate()) return;
  componentsStale_ = true;
  // Each class once, however many of its components the subtree holds.
  std::vector<const ComponentClass*> seen;
  TouchClassesIn(subtree, seen);
}

void Engine::TouchClassesIn(const GameObject& o, std::vector<const ComponentClass*>& seen) {
  for (const auto& c : o.components()) {
    const ComponentClass* cls = &ClassOf(*c);
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) continue;
    seen.push_back(cls);
    ClassTouched(*c);
  }
  for (const auto& ch : o.children()) TouchClassesIn(*ch, seen);
}

void Engine::HierarchyChanged(const Component& added) {
  if (added.gameObject().isTemplate()) return;
  componentsStale_ = true;
  ClassTouched(added);
}

bool Engine::IsKindOf(const Component& c, const std::type_info& wanted, bool (*test)(const Component&)) const {
  return kinds_.Is(typeid(c), wanted, [&] { return test(c); });
}

const std::vector<Component*>& Engine::ComponentsOfKind(const std::type_info& wanted,
                                                       bool (*test)(const Component&)) const {
  auto it = ofKind_.find(&wanted);
  if (it != ofKind_.end()) return it->second.components;
  const int number = KindNumber(wanted);
  const std::uint64_t bit = number >= 0 ? std::uint64_t{1} << number : 0;
  KindList kind{test, bit, {}};
  for (Component* c : AllComponents()) {
    ComponentClass& cls = ClassOf(*c);
    if (!(cls.kindKnown & bit)) {
      const bool is = cls.type == &wanted || IsKindOf(*c, wanted, test);
      if (!bit) {
        if (is) kind.components.push_back(c);
        continue;
      }
      cls.kindKnown |= bit;
      if (is) cls.kindIs |= bit;
    }
    if (cls.kindIs & bit) kind.components.push_back(c);
  }
  return ofKind_.emplace(&wanted, std::move(kind)).first->second.components;
}

ComponentClass& Engine::ClassOf(const Component& c) const {
  if (c.class_) return *c.class_;
  std::unique_ptr<ComponentClass>& cls = classes_[&typeid(c)];
  if (!cls) cls = std::make_unique<ComponentClass>(ComponentClass{&typeid(c)});
  const_cast<Component&>(c).class_ = cls.get();
  return *cls;
}

int Engine::KindNumber(const std::type_info& wanted) const {
  auto it = kindNumbers_.find(&wanted);
  if (it != kindNumbers_.end()) return it->second;
  const int number = kindNumbers_.size() < 64 ? static_cast<int>(kindNumbers_.size()) : -1;
  kindNumbers_.emplace(&wanted, number);
  return number;
}

std::uint64_t Engine::RegisterObject(GameObject* obj) {
  const std::uint64_t id = nextId_++;
  objects_.emplace(id, obj);
  return id;
}

void Engine::UnregisterObject(std::uint64_t id) { objects_.erase(id); }

GameObject* Engine::FindById(std::uint64_t objectId) const {
  auto it = objects_.find(objectId);
  return it == objects_.end() ? nullptr : it->second;
}

void Engine::RefreshComponent(Component& c) {
  GameObject& o = *c.owner_;
  if (o.isTemplate() || o.destroyRequested()) return;
  const bool active = o.activeInHierarchy();
  if (active && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  const bool shouldLive = active && c.enabled_;
  if (shouldLive && !c.live_) {
    c.live_ = true;
    ++wakeEpoch_;
    if (!c.started_) startsPending_ = true;
    c.OnEnable();
  } else if (!shouldLive && c.live_) {
    c.live_ = false;
    ++wakeEpoch_;
    c.OnDisable();
  }
}

void Engine::CopyInto(const GameObject& from, GameObject& to) {
  to.activeSelf_ = from.activeSelf_;
  to.localPosition_ = from.localPosition_;
  to.localScale_ = from.localScale_;
  to.localEuler_ = from.localEuler_;
  for (const auto& c : from.components_) {
    std::unique_ptr<Component> copy = c->Clone();
    copy->owner_ = &to;
    copy->id_ = NextComponentId();
    copy->awoken_ = copy->started_ = copy->live_ = false;
    copy->class_ = nullptr;
    to.components_.push_back(std::move(copy));
  }
  for (const auto& ch : from.children_) {
    GameObject* child = to.CreateChild(ch->name_);
    CopyInto(*ch, *child);
  }
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  if (!scene_) return nullptr;
  // Build the copy detached from the scene's lifecycle, then attach it and wake it whole, so
  // that every component sees its siblings and children already in place in Awake.
  auto holder = std::make_unique<GameObject>(*this, nullptr, original.name_ + "(Clone)");
  CopyInto(original, *holder);
  holder->ForEach([this](GameObject& o) { o.scene_ = scene_.get(); });
  GameObject* raw = holder.get();
  if (parent && !parent->isTemplate() && parent->scene_ == scene_.get()) {
    parent->Adopt(std::move(holder));
    if (worldPositionStays) raw->SetPosition(original.position());
  } else {
    scene_->AddRoot(std::move(holder));
  }
  raw->RefreshLive();
  return raw;
}

void Engine::Destroy(GameObject* obj, double delaySeconds) {
  if (!obj || obj->isTemplate()) return;
  const std::uint64_t id = obj->id();
  if (delaySeconds > 0) {
    scheduler_.Invoke(0, "Destroy", [this, id]() {
      if (GameObject* o = FindById(id)) Destroy(o);
    }, delaySeconds);
    return;
  }
  if (obj->destroyRequested_) return;
  obj->destroyRequested_ = true;
  ++wakeEpoch_;  // its components leave the frame's passes
  doomed_.push_back(id);
}

void Engine::DestroyNow(GameObject& obj) {
  std::vector<GameObject*> subtree;
  obj.ForEach([&](GameObject& o) { subtree.push_back(&o); });
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      scheduler_.ForgetOwner(c->id());
    }
    tweens_.KillTarget(o->id());
  }
  std::unique_ptr<GameObject> gone = obj.Detach();
  gone.reset();
}

void Engine::FlushDestroyed() {
  // OnDestroy may ask for more destruction; keep going until nothing is left.
  while (!doomed_.empty()) {
    std::vector<std::uint64_t> batch;
    batch.swap(doomed_);
    for (std::uint64_t id : batch)
      if (GameObject* o = FindById(id)) DestroyNow(*o);
  }
}

void Engine::RunStarts() {
  // Starts can create objects whose components start in the same frame; a bounded number of
  // passes keeps a component that creates itself anew from hanging the frame.
  if (!startsPending_) return;
  startsPending_ = false;
  for (int pass = 0; pass < 16; ++pass) {
    std::vector<Component*> pending;
    for (Component* c : AllComponents())
      if (c->live_ && !c->started_) pending.push_back(c);
    if (pending.empty()) return;
    startsPending_ = false;
    for (Component* c : pending) {
      if (!c->live_ || c->started_ || c->owner_->destroyRequested()) continue;
      c->started_ = true;
      ++wakeEpoch_;
      c->Start();
    }
  }
}

// Component's hooks are protected; the engine is their only caller.
struct ComponentAccess {
  static void FixedUpdate(Component& c) { c.FixedUpdate(); }
  static void Update(Component& c) { c.Update(); }
  static void PointerDown(Component& c) { c.OnPointerDown(); }
  static void PointerUp(Component& c) { c.OnPointerUp(); }
};

void DispatchPointer(GameObject& target, bool down) {
  std::vector<Component*> live;
  for (const auto& c : target.components())
    if (c->isActiveAndEnabled()) live.push_back(c.get());
  for (Component* c : live) down ? ComponentAccess::PointerDown(*c) : ComponentAccess::PointerUp(*c);
}

namespace {
void CallFixedUpdate(Component& c) { ComponentAccess::FixedUpdate(c); }
void CallUpdate(Component& c) { ComponentAccess::Update(c); }
}  // namespace

void Engine::FindAwake(Pass& pass, bool Component::*has, std::size_t from) {
  pass.awake.clear();
  for (std::size_t i = from; i < pass.all.size(); ++i) {
    Component* c = pass.all[i];
    if (c->*has && c->live_ && c->started_ && !c->owner_->destroyRequested())
      pass.awake.push_back({c, static_cast<std::uint32_t>(i)});
  }
}

void Engine::RunPass(Pass& pass, bool Component::*has, void (*call)(Component&)) {
  // The pass calls, in the order of `all`, every component that has the hook, is live and
  // started, and whose object is not being destroyed, at the moment its turn comes. `awake` is
  // that set as it stood when it was found; whatever changes one of those (waking, sleeping,
  // starting, a destruction asked for) changes the epoch, and the rest of the pass is found
  // again from the component after the one that just ran.
  std::uint64_t epoch = wakeEpoch_;
  if (pass.awakeEpoch != epoch) {
    FindAwake(pass, has, 0);
    pass.awakeEpoch = epoch;
  }
  for (std::size_t i = 0; i < pass.awake.size();) {
    const Pass::Awake next = pass.awake[i++];
    // A component's own call may find it has no such hook after all.
    if (next.component->*has) call(*next.component);
    if (wakeEpoch_ != epoch) {
      epoch = wakeEpoch_;
      FindAwake(pass, has, next.at + 1u);
      pass.awakeEpoch = ~std::uint64_t{0};  // only the rest of this pass: found whole next time
      i = 0;
    }
  }
}

void Engine::RefreshPasses() {
  if (!passesStale_) return;
  fixedPass_.all.clear();
  updatePass_.all.clear();
  // A class is known to lack a hook once one of its components has run the engine's empty
  // version: the hook is the same for every object of a class, so its other components, started
  // or not, stay out of that pass.
  bool learned = false;
  for (Component* c : AllComponents()) {
    ComponentClass& cls = ClassOf(*c);
    if (!c->hasFixedUpdate_ && !cls.lacksFixedUpdate) learned = cls.lacksFixedUpdate = true;
    if (!c->hasUpdate_ && !cls.lacksUpdate) learned = cls.lacksUpdate = true;
    if (c->hasFixedUpdate_ && !cls.lacksFixedUpdate) fixedPass_.all.push_back(c);
    if (c->hasUpdate_ && !cls.lacksUpdate) updatePass_.all.push_back(c);
  }
  if (learned) {
    // Components met before the walk learned about their class.
    auto prune = [this](std::vector<Component*>& pass, bool ComponentClass::*lacks) {
      pass.erase(std::remove_if(pass.begin(), pass.end(), [&](const Component* c) { return ClassOf(*c).*lacks; }),
                 pass.end());
    };
    prune(fixedPass_.all, &ComponentClass::lacksFixedUpdate);
    prune(updatePass_.all, &ComponentClass::lacksUpdate);
  }
  fixedPass_.awakeEpoch = updatePass_.awakeEpoch = ~std::uint64_t{0};
  passesStale_ = false;
}

void Engine::RunFrame() {
  clock_->BeginFrame();
  ++frame_;
  scheduler_.BeginFrame(clock_->Now(), frame_);
  if (scene_) {
    input_.Process();
    for (auto& hook : inputPhase_) hook();
    RunStarts();
    // The pass lists stand for the whole frame: what the passes create has not started and
    // would be skipped anyway, and nothing is destroyed before the frame ends.
    RefreshPasses();
    fixedAccumulator_ += clock_->FrameDuration();
    while (fixedAccumulator_ >= kFixedStep) {
      fixedAccumulator_ -= kFixedStep;
      RunPass(fixedPass_, &Component::hasFixedUpdate_, &CallFixedUpdate);
    }
    RunPass(updatePass_, &Component::hasUpdate_, &CallUpdate);
  }
  scheduler_.Process();
  tweens_.Step(clock_->Now());
  FlushDestroyed();
  if (pendingSceneLoad_) {
    auto load = std::move(pendingSceneLoad_);
    pendingSceneLoad_ = nullptr;
    load();
  }
}

}  // namespace qf
