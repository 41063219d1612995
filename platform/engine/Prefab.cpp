// Prefab: instantiation inside a construction scope.
#include "platform/engine/Prefab.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace engine {

// Copies of a prefab share this immutable data and compare equal; two prefabs built separately
// from the same name and builder do not.
Prefab::Prefab(std::string name, Builder build)
    : _data(std::make_shared<const Data>(Data{std::move(name), std::move(build)})) {}

const std::string& Prefab::name() const {
  // Static, so the reference returned for an empty prefab stays valid.
  static const std::string none;
  return _data ? _data->name : none;
}

GameObject* Prefab::Instantiate(Transform* parent) const {
  if (!_data) throw std::invalid_argument("The Object you want to instantiate is null.");
  // Stays open until the function returns, which holds back Awake and OnEnable while the builder
  // adds components and sets fields.
  ConstructionScope scope;
  GameObject* object = GameObject::Create(_data->name + "(Clone)", parent);
  if (_data->build) _data->build(*object);
  return object;
}

GameObject* Prefab::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
  if (!_data) throw std::invalid_argument("The Object you want to instantiate is null.");
  ConstructionScope scope;
  GameObject* object = GameObject::Create(_data->name + "(Clone)", parent);
  if (_data->build) _data->build(*object);
  // Placed after the builder, so it overrides any root placement made there, and still inside the
  // scope, so Awake already sees the final position.
  object->transform()->SetPositionAndRotation(position, rotation);
  return object;
}

}  // namespace engine
