// GameObject: a scene object that owns its components and its children; the Transform is always its first component.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Component;
class Scene;
namespace detail {
class PhysicsScene;

/// The application events a behaviour type leaves to the empty handler, learnt at their first call and shared by
/// every behaviour of the type, so that the world's broadcasts pass over them.
struct BehaviourTypeHandlers {
  enum Event { kPause, kFocus, kEvents };
  bool emptyEvent[kEvents] = {};
};
template <class T>
BehaviourTypeHandlers& HandlersOf() {
  static BehaviourTypeHandlers handlers;
  return handlers;
}
}  // namespace detail
class Transform;
class World;

class GameObject final : public Object {
 public:
  TOVAN_TYPE(GameObject, Object)

  /// Creates an active object at the root of the active scene, or under `parent`. Needs a World.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  /// The first active object of that name in any loaded scene, or nullptr.
  static GameObject* Find(const std::string& name);
  ~GameObject() override;

  Transform* transform() const { return _transform; }
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  int layer() const { return _layer; }
  /// Layers are 0..31; anything else is refused with an error log.
  void SetLayer(int layer);
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }
  /// The scene of this object's root.
  Scene* scene() const;

  /// Attaches a new component; on an active object its Awake and OnEnable run inside this call (deferred while a
  /// ConstructionScope is open). Adding a Transform kind replaces the current Transform.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
      ReplaceTransform(std::move(component));
    } else {
      Attach(std::move(component), detail::HandlersOf<T>());
    }
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& component : _components) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }
  /// Depth-first, own components first; inactive objects are skipped unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (auto& child : _children) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* at = this; at; at = at->_parent) {
      if (!includeInactive && !at->activeInHierarchy()) continue;
      if (auto* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
  GameObject* parent() const { return _parent; }
  /// The enabled colliders on this object and below it: moves of parts without any concern no physics query.
  int collidersBelow() const { return _collidersBelow; }

 private:
  friend class World;
  friend class Transform;
  friend class detail::PhysicsScene;

  /// Adds `delta` to the collider counts of this object and every ancestor.
  void AddCollidersBelow(int delta);

  explicit GameObject(std::string name);
  /// `handlers` are those of the component's type, for a behaviour.
  void Attach(std::unique_ptr<Component> component, detail::BehaviourTypeHandlers& handlers);
  void ReplaceTransform(std::unique_ptr<Transform> transform);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& component : _components) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    for (auto& child : _children) child->CollectInChildren(found, includeInactive);
  }

  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  Transform* _transform = nullptr;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  bool _activeSelf = true;
  int _layer = 0;
  int _collidersBelow = 0;
  std::string _tag = "Untagged";
};

}  // namespace engine
