// Object: the base of scene objects and components: a name, an instance id and deferred destruction.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Type.h"
#include "platform/engine/Ref.h"

namespace engine {

class Object : public Trackable {
 public:
  TOVAN_ROOT_TYPE(Object)

  Object();
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// A component's name is its scene object's name.
  virtual const std::string& name() const { return _name; }
  virtual void SetName(std::string name) { _name = std::move(name); }
  std::int64_t GetInstanceID() const { return _instanceId; }

  /// True once Destroy was called; the object stays usable until the end of the frame.
  bool IsDestroyRequested() const { return _destroyRequested; }

  /// Destroys the object at the end of the frame, or after `delaySeconds` of scaled time.
  static void Destroy(Object* target, float delaySeconds = 0.0f);
  /// Destroys the object now. Never call it on an object whose own callback is running.
  static void DestroyImmediate(Object* target);
  /// Keeps a root scene object (and its children) across scene loads.
  static void DontDestroyOnLoad(Object* target);

 protected:
  friend class World;
  void MarkDestroyRequested() { _destroyRequested = true; }

 private:
  std::string _name;
  std::int64_t _instanceId;
  bool _destroyRequested = false;
};

}  // namespace engine
