#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"

namespace qf {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  GameObject* CreateObject(std::string name = kDefaultObjectName, GameObject* parent = nullptr);
  // A template lives outside the scene: it never updates and is only ever cloned. It is owned by
  // the scene so that it goes when the scene goes.
  GameObject* CreateTemplate(std::string name);

  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const;
  // First object of that name anywhere in the scene, depth first, active or not.
  GameObject* Find(std::string_view name) const;
  // Every object of that name, in the order Find meets them.
  std::vector<GameObject*> FindAll(std::string_view name) const;

  // In hierarchy order, from the lists the engine keeps per looked-up type (a scene the engine
  // no longer runs, as it goes, is walked instead).
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    if (const std::vector<Component*>* kind = ComponentsOfKind(typeid(T), &GameObject::CastsTo<T>)) {
      for (Component* c : *kind)
        if (includeInactive || c->gameObject().activeInHierarchy()) out.push_back(c->gameObject().As<T>(c));
      return out;
    }
    for (const auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (const std::vector<Component*>* kind = ComponentsOfKind(typeid(T), &GameObject::CastsTo<T>)) {
      for (Component* c : *kind)
        if (includeInactive || c->gameObject().activeInHierarchy()) return c->gameObject().As<T>(c);
      return nullptr;
    }
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  // Every component of the scene in hierarchy order (for the frame's update passes).
  void CollectComponents(std::vector<Component*>& out) const;

 private:
  friend class GameObject;
  friend class Engine;
  void AddRoot(std::unique_ptr<GameObject> obj);
  // The engine's list of that kind while this is the scene it runs, else null.
  const std::vector<Component*>* ComponentsOfKind(const std::type_info& wanted, bool (*test)(const Component&)) const;
  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
};

}  // namespace qf
