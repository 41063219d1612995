// Transform: position, rotation and scale of a scene object relative to its parent, and the hierarchy around it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

namespace detail {
class PhysicsScene;
}

enum class Space { World, Self };

class Transform : public Component {
 public:
  TOVAN_TYPE(Transform, Component)

  ~Transform() override;

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position) {
    _localPosition = position;
    Moved();
  }
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation) {
    _localRotation = rotation;
    Moved();
  }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale) {
    _localScale = scale;
    Moved();
  }
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  /// The world scale, ignoring skew from rotated non-uniform parents.
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  /// Turns the transform so that its forward axis points along `direction`.
  void SetForward(const Vector3& direction);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));

  Transform* parent() const;
  /// Moves under `parent` (nullptr: to the scene root); with `worldPositionStays` the world placement is kept.
  /// Virtual so that interface rectangles can keep their layout relative to the new parent.
  virtual void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  /// The child at `index`; throws std::out_of_range outside 0..childCount-1.
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A descendant by name or by a path of names separated by '/', or nullptr.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();

 protected:
  friend class GameObject;
  /// Takes over the local placement of the transform it replaces.
  virtual void CopyPlacementFrom(const Transform& other);

 private:
  friend class detail::PhysicsScene;

  /// Notes a change of placement for the physics queries, when colliders lie on or below this transform.
  void Moved() {
    if (!_moved && gameObject() && gameObject()->collidersBelow() > 0) NoteMoved();
  }
  void NoteMoved();
  /// The transforms moved since physics last looked; each is listed once and left with its flag set.
  static std::vector<Transform*>& MovedSinceLastQuery();

  bool _moved = false;
  Vector3 _localPosition{0.0f, 0.0f, 0.0f};
  Quaternion _localRotation{0.0f, 0.0f, 0.0f, 1.0f};
  Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
