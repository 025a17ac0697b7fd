#pragma once
// A node of the scene: a name, an active flag, a transform, ordered children and components.
// Objects are owned by their parent (or by their scene when at the root); game code holds plain
// pointers, which stay valid until the end of the frame in which the object is destroyed.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Engine;
class Scene;

inline constexpr const char* kDefaultObjectName = "New Game Object";

class GameObject {
 public:
  GameObject(Engine& engine, Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::uint64_t id() const { return id_; }
  Engine& engine() const { return *engine_; }
  Scene* scene() const { return scene_; }
  bool isTemplate() const { return scene_ == nullptr; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Transform. Positions are local to the parent; world positions compose the parents'
  // positions and scales (rotation is carried for drawing only).
  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  const Vec3& localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  GameObject* FindChild(std::string_view name) const;  // direct child by name, first match
  int GetSiblingIndex() const;
  // nullptr moves the object to its scene's root. With worldPositionStays the object keeps
  // where it is in the world; otherwise it keeps its local position under the new parent.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  void SetAsLastSibling();
  // A new empty child; on a template it becomes part of the template.
  GameObject* CreateChild(std::string name = kDefaultObjectName);
  bool IsChildOf(const GameObject* ancestor) const;

  // Pending destruction: still present (and counted) until the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // The component as a T, or null. A component's class is matched against T once per engine
  // and the answer kept, so lookups do not repeat the language's cast, which compares type
  // names character by character on every miss.
  template <class T>
  T* As(Component* c) const {
    if (&typeid(*c) != &typeid(T) && !IsKindOf(*c, typeid(T), &CastsTo<T>)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(c);
    } else {
      return dynamic_cast<T*>(c);  // an interface beside Component: a cross cast
    }
  }
  template <class T>
  static bool CastsTo(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (T* t = As<T>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

 private:
  friend class Engine;
  friend class Scene;

  bool IsKindOf(const Component& c, const std::type_info& wanted, bool (*test)(const Component&)) const;
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> Detach();  // from the parent or scene root
  void Adopt(std::unique_ptr<GameObject> child, int index = -1);
  // Runs Awake/OnEnable or OnDisable for every component whose live state no longer matches.
  void RefreshLive();
  void ForEach(const std::function<void(GameObject&)>& fn);

  Engine* engine_;
  Scene* scene_;
  std::uint64_t id_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  Vec3 localEuler_{};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace qf
