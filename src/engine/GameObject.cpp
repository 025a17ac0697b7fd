/*
 * Keeps the scene tree: an object owns its children and components, and its world transform and
 * active state are worked out by walking the parent links, with nothing cached. A move goes
 * through Detach, which hands ownership out, then Adopt or the scene's AddRoot, which takes it
 * back. A change of active state ends in RefreshLive, which has the engine recheck the components
 * of the whole subtree. Templates, which have no scene, skip those refreshes and cannot be
 * re-parented.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace qf {

GameObject::GameObject(Engine& engine, Scene* scene, std::string name)
    : engine_(&engine), scene_(scene), id_(engine.RegisterObject(this)), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Descendants go first, then components, and the id is given up last, so the object is still
  // registered while its parts are destroyed.
  children_.clear();
  components_.clear();
  engine_->UnregisterObject(id_);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshLive();
}

void GameObject::ForEach(const std::function<void(GameObject&)>& fn) {
  fn(*this);
  // Index loop: a callback may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(fn);
}

void GameObject::RefreshLive() {
  if (isTemplate()) return;
  ForEach([](GameObject& o) {
    // The size is read again on each pass and the component fetched by index, because a hook run
    // by the refresh may add components and reallocate the vector.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      o.engine_->RefreshComponent(*c);
    }
  });
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  // Under parents all at scale 1 (nearly every object of the game) the world position is the sum
  // of the local ones, added from the root down: the very additions the general form below makes
  // (a coordinate times 1 is itself), in one walk instead of one per level.
  constexpr int kDeepest = 32;
  const GameObject* chain[kDeepest];
  int n = 0;
  const GameObject* p = parent_;
  for (; p && n < kDeepest && p->localScale_.x == 1.f && p->localScale_.y == 1.f && p->localScale_.z == 1.f;
       p = p->parent_)
    chain[n++] = p;
  // Reaching the root means the ancestors are all at scale 1, and the last entry is the root. With
  // local x of 100 (root), 20 (parent) and 3 (this object) the sum is (100 + 20) + 3 = 123. A
  // chain of more than 32 ancestors falls through to the recursive form.
  if (!p) {
    Vec3 at = chain[n - 1]->localPosition_;
    for (int i = n - 2; i >= 0; --i) at = at + chain[i]->localPosition_;
    return at + localPosition_;
  }
  const Vec3 pp = parent_->position();
  const Vec3 ps = parent_->lossyScale();
  return {pp.x + localPosition_.x * ps.x, pp.y + localPosition_.y * ps.y, pp.z + localPosition_.z * ps.z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Vec3 pp = parent_->position();
  const Vec3 ps = parent_->lossyScale();
  // Undoes position(): with the parent at x 10 and scale 2, world x 16 gives (16 - 10) / 2 = 3. On
  // an axis of scale 0 the offset is stored undivided, to avoid dividing by zero.
  auto inv = [](float v, float s) { return s != 0.f ? v / s : v; };
  localPosition_ = {inv(world.x - pp.x, ps.x), inv(world.y - pp.y, ps.y), inv(world.z - pp.z, ps.z)};
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  if (!parent_ && !scene_) return 0;
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  engine_->SubtreeLeaving(*self);
  return self;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  // The move below leaves child null, so the reference is taken first; the object itself stays put
  // on the heap.
  GameObject& joined = *child;
  if (index < 0 || index >= childCount())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  engine_->SubtreeJoined(joined);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this || isTemplate()) return;
  // A descendant as parent would close a cycle of ownership; the scene test also keeps live
  // objects out of templates.
  if (newParent && (newParent->IsChildOf(this) || newParent->scene_ != scene_)) return;
  // Both values are read before Detach, which clears parent_ and with it the inherited position
  // and active state.
  const Vec3 world = position();
  const bool wasActive = activeInHierarchy();
  std::unique_ptr<GameObject> self = Detach();
  if (newParent)
    newParent->Adopt(std::move(self));
  else
    scene_->AddRoot(std::move(self));
  if (worldPositionStays) SetPosition(world);
  if (wasActive != activeInHierarchy()) RefreshLive();
}

void GameObject::SetAsLastSibling() {
  if (isTemplate()) return;
  GameObject* p = parent_;
  std::unique_ptr<GameObject> self = Detach();
  if (p)
    p->Adopt(std::move(self));
  else
    scene_->AddRoot(std::move(self));
}

GameObject* GameObject::CreateChild(std::string name) {
  auto obj = std::make_unique<GameObject>(*engine_, scene_, std::move(name));
  GameObject* raw = obj.get();
  Adopt(std::move(obj));
  return raw;
}

bool GameObject::IsKindOf(const Component& c, const std::type_info& wanted, bool (*test)(const Component&)) const {
  return engine_->IsKindOf(c, wanted, test);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  c->id_ = engine_->NextComponentId();
  c->class_ = nullptr;
  c->awaitsStart_ = false;
  components_.push_back(std::move(c));
  engine_->ComponentJoined(*components_.back());
  if (!isTemplate()) engine_->RefreshComponent(*components_.back());
}

}  // namespace qf
