#pragma once
#include <memory>
#include <string>
#include <string_view>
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

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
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
  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
};

}  // namespace qf
