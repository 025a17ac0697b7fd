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
    ofKind_.clear();
  }
  return components_;
}

bool Engine::IsKindOf(const Component& c, const std::type_info& wanted, bool (*test)(const Component&)) const {
  const std::type_info* type = &typeid(c);
  const auto a = reinterpret_cast<std::uintptr_t>(type), b = reinterpret_cast<std::uintptr_t>(&wanted);
  KindSlot& slot = kinds_[((a >> 4) ^ (b >> 3) ^ (b >> 11)) % kinds_.size()];
  if (slot.type != type || slot.wanted != &wanted) slot = KindSlot{type, &wanted, test(c)};
  return slot.is;
}

const std::vector<Component*>& Engine::ComponentsOfKind(const std::type_info& wanted,
                                                       bool (*test)(const Component&)) const {
  const std::vector<Component*>& all = AllComponents();
  auto it = ofKind_.find(&wanted);
  if (it != ofKind_.end()) return it->second;
  std::vector<Component*> kind;
  for (Component* c : all)
    if (&typeid(*c) == &wanted || IsKindOf(*c, wanted, test)) kind.push_back(c);
  return ofKind_.emplace(&wanted, std::move(kind)).first->second;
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
    if (!c.started_) startsPending_ = true;
    c.OnEnable();
  } else if (!shouldLive && c.live_) {
    c.live_ = false;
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

void Engine::RunPass(const std::vector<Component*>& components, bool Component::*has, void (*call)(Component&)) {
  for (Component* c : components)
    if (c->*has && c->live_ && c->started_ && !c->owner_->destroyRequested()) call(*c);
}

void Engine::RefreshPasses() {
  if (!passesStale_) return;
  fixedPass_.clear();
  updatePass_.clear();
  for (Component* c : AllComponents()) {
    if (c->hasFixedUpdate_) fixedPass_.push_back(c);
    if (c->hasUpdate_) updatePass_.push_back(c);
  }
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
