/*
 * Owns a forest of game objects through its root list, with templates held in a separate list.
 * Creation returns a raw pointer while ownership goes to a parent, the roots or the templates.
 * Name searches and component collection walk the forest depth first, parent before children.
 * Lookups by component kind use the engine's lists instead, as long as the engine is running this
 * scene.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"

namespace qf {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
  // Children go before parents and components see no lifecycle calls: the whole scene ends.
  engine_->HierarchyChanged();
  roots_.clear();
  templates_.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*engine_, this, std::move(name));
  GameObject* raw = obj.get();
  // A parent that belongs to another scene is passed over without an error, and the object becomes
  // a root here.
  if (parent && parent->scene() == this) {
    parent->Adopt(std::move(obj));
  } else {
    AddRoot(std::move(obj));
  }
  return raw;
}

void Scene::AddRoot(std::unique_ptr<GameObject> obj) {
  // Taken before the move empties obj; the object itself stays where it is when the vector grows.
  GameObject& joined = *obj;
  roots_.push_back(std::move(obj));
  engine_->SubtreeJoined(joined);
}

GameObject* Scene::CreateTemplate(std::string name) {
  // Built with a null scene and kept out of roots_, so Find, FindAll and CollectComponents never
  // reach it.
  templates_.push_back(std::make_unique<GameObject>(*engine_, nullptr, std::move(name)));
  return templates_.back().get();
}

GameObject* Scene::GetRoot(int index) const {
  if (index < 0 || index >= rootCount()) return nullptr;
  return roots_[static_cast<std::size_t>(index)].get();
}

namespace {
GameObject* FindIn(const GameObject& o, std::string_view name) {
  if (o.name() == name) return const_cast<GameObject*>(&o);
  for (const auto& c : o.children())
    if (GameObject* f = FindIn(*c, name)) return f;
  return nullptr;
}

void FindAllIn(const GameObject& o, std::string_view name, std::vector<GameObject*>& out) {
  if (o.name() == name) out.push_back(const_cast<GameObject*>(&o));
  for (const auto& c : o.children()) FindAllIn(*c, name, out);
}

void Collect(const GameObject& o, std::vector<Component*>& out) {
  for (const auto& c : o.components()) out.push_back(c.get());
  for (const auto& ch : o.children()) Collect(*ch, out);
}
}  // namespace

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& r : roots_)
    if (GameObject* f = FindIn(*r, name)) return f;
  return nullptr;
}

std::vector<GameObject*> Scene::FindAll(std::string_view name) const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) FindAllIn(*r, name, out);
  return out;
}

const std::vector<Component*>* Scene::ComponentsOfKind(const std::type_info& wanted,
                                                      bool (*test)(const Component&)) const {
  if (engine_->scene() != this) return nullptr;
  return &engine_->ComponentsOfKind(wanted, test);
}

void Scene::CollectComponents(std::vector<Component*>& out) const {
  for (const auto& r : roots_) Collect(*r, out);
}

}  // namespace qf
