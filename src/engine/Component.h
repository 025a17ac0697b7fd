#pragma once
// The base of every behaviour attached to a GameObject. Lifecycle, in the order it happens:
//   Awake      once, when the component first becomes part of an active object in a scene
//   OnEnable   each time it becomes active and enabled
//   Start      once, before the first frame in which it is active and enabled
//   FixedUpdate / Update   every fixed step / every frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when its object is destroyed (at the end of the frame)
// Templates (objects outside every scene) run none of these; their clones do.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace qf {

class Engine;
class GameObject;
struct ComponentClass;

class Component {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;
  std::uint64_t id() const { return id_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Delayed and repeating calls and routines of this component; all stop when it is destroyed.
  void Invoke(std::string name, std::function<void()> fn, double delaySeconds);
  void InvokeRepeating(std::string name, std::function<void()> fn, double delaySeconds, double periodSeconds);
  void CancelInvoke();
  void CancelInvoke(const std::string& name);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& name) const;
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  virtual std::unique_ptr<Component> Clone() const = 0;

 protected:
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The engine's own versions only note that the component has no such hook, so the frame's
  // passes leave it out from then on instead of calling an empty function every frame.
  virtual void FixedUpdate() { hasFixedUpdate_ = false; }
  virtual void Update() { hasUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The pointer was pressed on this object's collider / released after such a press.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  // A component whose Update has nothing to do until its own state changes says so, and the
  // update pass leaves it out meanwhile; it says false again in the same call that gives it work.
  void SetUpdateIdle(bool idle);

 private:
  friend class GameObject;
  friend class Engine;
  friend struct ComponentAccess;
  GameObject* owner_ = nullptr;
  std::uint64_t id_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  // Until a call shows otherwise, a component is taken to have these hooks.
  bool hasFixedUpdate_ = true;
  bool hasUpdate_ = true;
  bool updateIdle_ = false;
  // What the engine has learned about this component's class, found on first need (a copy or a
  // newly attached component starts without it).
  ComponentClass* class_ = nullptr;
  // Its place in the engine's hierarchy-ordered list of the scene's components, while that list
  // is current, and whether it waits in the engine's list of those to start.
  std::uint32_t order_ = 0;
  bool awaitsStart_ = false;
};

// Gives a component its clone by copy: fields set on a template carry over to every copy.
template <class Derived>
class ComponentT : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace qf
