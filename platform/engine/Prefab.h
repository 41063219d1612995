// Prefab: a template that builds a fresh object tree on each Instantiate, as a scene file's prefab would.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class Prefab {
 public:
  /// Fills the new root object: components, fields and children.
  using Builder = std::function<void(GameObject&)>;

  Prefab() = default;
  Prefab(std::string name, Builder build);

  /// Builds a copy named "<name>(Clone)" under `parent`; Awake and OnEnable run once every field is set.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;

  const std::string& name() const;
  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Prefab& other) const { return _data == other._data; }

 private:
  struct Data {
    std::string name;
    Builder build;
  };
  std::shared_ptr<const Data> _data;
};

}  // namespace engine
