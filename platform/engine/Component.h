// Component: a part attached to a scene object; Behaviour adds the lifecycle calls, routines and delayed calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Timers.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
struct BehaviourTypeHandlers;
}

class Component : public Object {
 public:
  TOVAN_TYPE(Component, Object)

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* _gameObject = nullptr;
};

class Behaviour : public Component {
 public:
  TOVAN_TYPE(Behaviour, Component)

  bool enabled() const { return _enabled; }
  /// Turning a behaviour off calls OnDisable and stops its Update; its routines go on (as in the engine).
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  /// Runs the routine's first step now, the rest from the frame loop; it stops when the object is deactivated
  /// or destroyed. Starting on an inactive object logs an error and starts nothing.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  /// Calls `action` after `delaySeconds` of scaled time, unless this behaviour is destroyed first.
  void Invoke(std::function<void()> action, float delaySeconds);
  /// Calls `action` after `delaySeconds`, then every `rateSeconds`, until cancelled or destroyed.
  void InvokeRepeating(std::function<void()> action, float delaySeconds, float rateSeconds);
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Whether the frame calls Update (it does unless told otherwise). A behaviour whose Update has nothing to do until
  /// a call of its own changes that (a follower at rest) leaves the frame's walk, so that the frame costs nothing for
  /// it, and comes back at its own place in the order.
  void SetUpdateWanted(bool wanted);

 private:
  friend class World;
  friend class GameObject;

  // Overridable like the hooks above, but called only by the frame: a type that keeps the empty one is found at its
  // first call and left out of every later frame. Private, so that no override can reach the empty one by hand.
  virtual void Update();
  virtual void LateUpdate();
  // The same for the application's pause and focus, found once per type: the world's broadcasts then pass over every
  // behaviour of a type that does nothing with them.
  virtual void OnApplicationPause(bool paused);
  virtual void OnApplicationFocus(bool focused);

  /// Whether a broadcast of `event` calls this behaviour: unless its type is known to leave the handler empty.
  bool Handles(int event) const;

  bool _enabled = true;
  bool _awoken = false;
  bool _enabledState = false;
  bool _started = false;
  bool _deferred = false;
  /// Counted among the world's behaviours.
  bool _counted = false;
  std::ptrdiff_t _updateSlot = -1;
  /// Its place in the order of the frame's walks, given when it is turned on.
  std::uint64_t _updateOrder = 0;
  /// Whether it is in the world's Update and LateUpdate lists, and whether the hook is known to be the empty one.
  bool _inHook[2] = {false, false};
  bool _emptyHook[2] = {false, false};
  bool _updateWanted = true;
  /// Its type's, set by AddComponent (the type made is the type of the behaviour).
  detail::BehaviourTypeHandlers* _typeHandlers = nullptr;
  std::vector<TimerHandle> _invokes;
};

}  // namespace engine

#include "platform/engine/GameObject.h"

namespace engine {

inline bool Behaviour::Handles(int event) const { return !_typeHandlers || !_typeHandlers->emptyEvent[event]; }

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
