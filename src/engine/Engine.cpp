#include "engine/Engine.h"

#include <algorithm>
#include <bit>

namespace qf {

// Component's hooks are protected; the engine is their only caller.
struct ComponentAccess {
  static void FixedUpdate(Component& c) { c.FixedUpdate(); }
  static void Update(Component& c) { c.Update(); }
  static void PointerDown(Component& c) { c.OnPointerDown(); }
  static void PointerUp(Component& c) { c.OnPointerUp(); }
  static std::size_t Order(const Component& c) { return c.order_; }
};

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
    starters_.clear();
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
    Renumber(0);
    componentsStale_ = false;
  }
  return components_;
}

void Engine::Renumber(std::size_t from) const {
  for (std::size_t i = from; i < components_.size(); ++i) components_[i]->order_ = static_cast<std::uint32_t>(i);
}

void Engine::HierarchyChanged() {
  // The pass members are rebuilt from the flat list, so they are stale whenever it is.
  componentsStale_ = true;
  passesStale_ = true;
  ofKind_.clear();
  kindByNumber_.fill(nullptr);
  keptKinds_ = 0;
  unnumberedKinds_ = 0;
}

void Engine::ClassTouched(const Component& sample) {
  if (!unnumberedKinds_) return;
  ComponentClass& cls = ClassOf(sample);
  for (auto it = ofKind_.begin(); it != ofKind_.end();) {
    const std::uint64_t bit = it->second.bit;
    // A numbered kind's list takes and drops its components in place (InsertComponents).
    if (bit) {
      ++it;
      continue;
    }
    // Past the numbered kinds, a list that may hold this class is dropped and rebuilt when next
    // looked up.
    const bool mayBe = cls.type == it->first || IsKindOf(sample, *it->first, it->second.test);
    if (mayBe) {
      it = ofKind_.erase(it);
      --unnumberedKinds_;
    } else
      ++it;
  }
}

namespace {
void CollectIn(const GameObject& o, std::vector<Component*>& out) {
  for (const auto& c : o.components()) out.push_back(c.get());
  for (const auto& ch : o.children()) CollectIn(*ch, out);
}

Component* LastIn(const GameObject& o) {
  const auto& children = o.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Component* c = LastIn(**it)) return c;
  return o.components().empty() ? nullptr : o.components().back().get();
}
}  // namespace

void Engine::TouchClasses(const std::vector<Component*>& components) {
  if (!unnumberedKinds_) return;  // nothing to drop
  // Each class once, however many of its components there are.
  std::vector<const ComponentClass*> seen;
  for (const Component* c : components) {
    const ComponentClass* cls = &ClassOf(*c);
    if (std::find(seen.begin(), seen.end(), cls) != seen.end()) continue;
    seen.push_back(cls);
    ClassTouched(*c);
  }
}

Component* Engine::LastComponentBefore(const GameObject& o) const {
  // Back through the hierarchy order: the earlier siblings' subtrees, last first, then the
  // parent's own components, then the parent's earlier siblings, and so up to the roots.
  for (const GameObject* at = &o;;) {
    const GameObject* parent = at->parent();
    const auto& siblings = parent ? parent->children() : scene_->roots_;
    std::size_t i = 0;
    while (i < siblings.size() && siblings[i].get() != at) ++i;
    while (i-- > 0)
      if (Component* c = LastIn(*siblings[i])) return c;
    if (!parent) return nullptr;
    if (!parent->components().empty()) return parent->components().back().get();
    at = parent;
  }
}

bool Engine::BelongsTo(const Pass& pass, const Component& c) const { return c.*pass.has && !(ClassOf(c).*pass.lacks); }

namespace {
bool OrderBefore(const Component* c, std::size_t order) { return ComponentAccess::Order(*c) < order; }

// Puts `joining` (in hierarchy order, numbered from `at` on) into a hierarchy-ordered list.
void Merge(std::vector<Component*>& list, std::size_t at, const std::vector<Component*>& joining) {
  list.insert(std::lower_bound(list.begin(), list.end(), at, OrderBefore), joining.begin(), joining.end());
}

// Takes out of a hierarchy-ordered list the components numbered first ... first + count - 1.
bool Cut(std::vector<Component*>& list, std::size_t first, std::size_t count) {
  const auto from = std::lower_bound(list.begin(), list.end(), first, OrderBefore);
  const auto to = std::lower_bound(from, list.end(), first + count, OrderBefore);
  if (from == to) return false;
  list.erase(from, to);
  return true;
}
}  // namespace

void Engine::InsertComponents(std::size_t at, const std::vector<Component*>& added) {
  components_.insert(components_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
  Renumber(at);
  std::vector<Component*> joining;
  if (!passesStale_) {
    for (Pass* pass : {&fixedPass_, &updatePass_}) {
      joining.clear();
      for (Component* c : added)
        if (BelongsTo(*pass, *c)) joining.push_back(c);
      if (joining.empty()) continue;
      Merge(pass->members, at, joining);
      pass->changed = true;
    }
  }
  // The kept kinds' lists (the others were dropped by ClassTouched, found again when next
  // looked up): only those of the kinds the added classes are.
  if (!keptKinds_) return;
  std::uint64_t kinds = 0;
  for (const Component* c : added) {
    KnowKeptKinds(*c);
    kinds |= ClassOf(*c).kindIs & keptKinds_;
  }
  for (; kinds; kinds &= kinds - 1) {
    const int number = std::countr_zero(kinds);
    const std::uint64_t bit = std::uint64_t{1} << number;
    joining.clear();
    for (Component* c : added)
      if (ClassOf(*c).kindIs & bit) joining.push_back(c);
    Merge(kindByNumber_[static_cast<std::size_t>(number)]->components, at, joining);
  }
}

bool Engine::IsNumberedKind(const Component& c, const KindList& kind) const {
  ComponentClass& cls = ClassOf(c);
  if (!(cls.kindKnown & kind.bit)) {
    cls.kindKnown |= kind.bit;
    if (cls.type == kind.type || IsKindOf(c, *kind.type, kind.test)) cls.kindIs |= kind.bit;
  }
  return (cls.kindIs & kind.bit) != 0;
}

void Engine::KnowKeptKinds(const Component& sample) const {
  for (std::uint64_t unknown = keptKinds_ & ~ClassOf(sample).kindKnown; unknown; unknown &= unknown - 1)
    IsNumberedKind(sample, *kindByNumber_[static_cast<std::size_t>(std::countr_zero(unknown))]);
}

void Engine::RemoveComponents(std::size_t first, std::size_t count) {
  if (!passesStale_)
    for (Pass* pass : {&fixedPass_, &updatePass_})
      if (Cut(pass->members, first, count)) pass->changed = true;
  // Only the lists of the kinds the going classes are (or may be) hold them.
  std::uint64_t kinds = 0;
  for (std::size_t i = first; i < first + count; ++i) {
    const ComponentClass& cls = ClassOf(*components_[i]);
    kinds |= (cls.kindIs | ~cls.kindKnown) & keptKinds_;
  }
  for (; kinds; kinds &= kinds - 1)
    Cut(kindByNumber_[static_cast<std::size_t>(std::countr_zero(kinds))]->components, first, count);
  const auto begin = components_.begin() + static_cast<std::ptrdiff_t>(first);
  components_.erase(begin, begin + static_cast<std::ptrdiff_t>(count));
  Renumber(first);
}

void Engine::SubtreeJoined(const GameObject& subtree) {
  // A template's parts are outside every scene: no list holds them.
  if (subtree.isTemplate()) return;
  std::vector<Component*> added;
  CollectIn(subtree, added);
  TouchClasses(added);
  if (componentsStale_ || added.empty() || subtree.scene() != scene_.get()) return;
  const Component* before = LastComponentBefore(subtree);
  InsertComponents(before ? before->order_ + std::size_t{1} : 0, added);
}

void Engine::SubtreeLeaving(const GameObject& subtree) {
  if (subtree.isTemplate()) return;
  std::vector<Component*> gone;
  CollectIn(subtree, gone);
  TouchClasses(gone);
  if (componentsStale_ || gone.empty() || subtree.scene() != scene_.get()) return;
  // A subtree's components stand together in hierarchy order.
  const std::size_t first = gone.front()->order_;
  if (first + gone.size() > components_.size() || components_[first] != gone.front() ||
      components_[first + gone.size() - 1] != gone.back()) {
    log_->Error("engine: the component list lost its order; it is found again");
    HierarchyChanged();
    return;
  }
  RemoveComponents(first, gone.size());
}

void Engine::ComponentJoined(const Component& added) {
  const GameObject& o = added.gameObject();
  if (o.isTemplate()) return;
  ClassTouched(added);
  if (componentsStale_ || o.scene() != scene_.get()) return;
  // A new component comes last among its object's own, before its children's.
  const auto& own = o.components();
  const Component* before = own.size() >= 2 ? own[own.size() - 2].get() : LastComponentBefore(o);
  InsertComponents(before ? before->order_ + std::size_t{1} : 0, {const_cast<Component*>(&added)});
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
  KindList kind{&wanted, test, bit, {}};
  for (Component* c : AllComponents()) {
    if (bit ? IsNumberedKind(*c, kind) : ClassOf(*c).type == &wanted || IsKindOf(*c, wanted, test))
      kind.components.push_back(c);
  }
  KindList& kept = ofKind_.emplace(&wanted, std::move(kind)).first->second;
  if (bit) {
    kindByNumber_[static_cast<std::size_t>(number)] = &kept;
    keptKinds_ |= bit;
  } else {
    ++unnumberedKinds_;
  }
  return kept.components;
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
    if (!c.started_) {
      startsPending_ = true;
      if (!c.awaitsStart_) {
        c.awaitsStart_ = true;
        starters_.push_back(&c);
      }
    }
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
    copy->awoken_ = copy->started_ = copy->live_ = copy->awaitsStart_ = false;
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
      if (c->awaitsStart_) {
        const auto waiting = std::find(starters_.begin(), starters_.end(), c.get());
        if (waiting != starters_.end()) starters_.erase(waiting);
      }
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
    // Those live and not started, in hierarchy order: the ones that started or went to sleep
    // leave the list (one that wakes again comes back through RefreshComponent).
    std::vector<Component*> pending;
    for (Component* c : starters_)
      if (c->live_ && !c->started_)
        pending.push_back(c);
      else
        c->awaitsStart_ = false;
    starters_ = pending;
    if (pending.empty()) return;
    AllComponents();  // the places are current
    std::sort(pending.begin(), pending.end(), [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    startsPending_ = false;
    for (Component* c : pending) {
      if (!c->live_ || c->started_ || c->owner_->destroyRequested()) continue;
      c->started_ = true;
      ++wakeEpoch_;
      c->Start();
    }
  }
}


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

void Engine::FindAwake(Pass& pass, std::size_t from) {
  pass.awake.clear();
  for (std::size_t i = from; i < pass.all.size(); ++i) {
    Component* c = pass.all[i];
    if (c->*pass.has && c->live_ && c->started_ && !c->owner_->destroyRequested() && !(pass.idle && c->*pass.idle))
      pass.awake.push_back({c, static_cast<std::uint32_t>(i)});
  }
}

void Engine::RunPass(Pass& pass, void (*call)(Component&)) {
  // The pass calls, in the order of `all`, every component that has the hook, is live and
  // started, and whose object is not being destroyed, at the moment its turn comes. `awake` is
  // that set as it stood when it was found; whatever changes one of those (waking, sleeping,
  // starting, a destruction asked for) changes the epoch, and the rest of the pass is found
  // again from the component after the one that just ran.
  std::uint64_t epoch = wakeEpoch_;
  if (pass.awakeEpoch != epoch) {
    FindAwake(pass, 0);
    pass.awakeEpoch = epoch;
  }
  for (std::size_t i = 0; i < pass.awake.size();) {
    const Pass::Awake next = pass.awake[i++];
    // A component's own call may find it has no such hook after all: the hook is the same for
    // every object of a class, so the class leaves the pass.
    if (next.component->*pass.has) {
      call(*next.component);
      if (!(next.component->*pass.has)) {
        ClassOf(*next.component).*pass.lacks = true;
        lackLearned_ = true;
      }
    }
    if (wakeEpoch_ != epoch) {
      epoch = wakeEpoch_;
      FindAwake(pass, next.at + 1u);
      pass.awakeEpoch = ~std::uint64_t{0};  // only the rest of this pass: found whole next time
      i = 0;
    }
  }
}

void Engine::RefreshPasses() {
  if (passesStale_) {
    fixedPass_.members.clear();
    updatePass_.members.clear();
    // A class is known to lack a hook once one of its components has run the engine's empty
    // version: the hook is the same for every object of a class, so its other components,
    // started or not, stay out of that pass.
    for (Component* c : AllComponents()) {
      ComponentClass& cls = ClassOf(*c);
      if (!c->hasFixedUpdate_) cls.lacksFixedUpdate = true;
      if (!c->hasUpdate_) cls.lacksUpdate = true;
    }
    for (Component* c : AllComponents())
      for (Pass* pass : {&fixedPass_, &updatePass_})
        if (BelongsTo(*pass, *c)) pass->members.push_back(c);
    fixedPass_.changed = updatePass_.changed = true;
    passesStale_ = lackLearned_ = false;
  }
  if (lackLearned_) {
    for (Pass* pass : {&fixedPass_, &updatePass_}) {
      const auto gone = std::remove_if(pass->members.begin(), pass->members.end(),
                                       [&](const Component* c) { return ClassOf(*c).*pass->lacks; });
      if (gone == pass->members.end()) continue;
      pass->members.erase(gone, pass->members.end());
      pass->changed = true;
    }
    lackLearned_ = false;
  }
  for (Pass* pass : {&fixedPass_, &updatePass_}) {
    if (!pass->changed) continue;
    pass->all = pass->members;
    pass->awakeEpoch = ~std::uint64_t{0};
    pass->changed = false;
  }
}

void Engine::RunFrame() {
  clock_->BeginFrame();
  RunFrameBody();
}

void Engine::RunFixedFrame(Ticks duration) {
  clock_->BeginFixedFrame(duration);
  RunFrameBody();
}

void Engine::RunFrameBody() {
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
      RunPass(fixedPass_, &CallFixedUpdate);
    }
    RunPass(updatePass_, &CallUpdate);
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
