// Transform: placement arithmetic and hierarchy edits.
#include "platform/engine/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

// Computes world placement from local position, rotation and scale by walking up the parents on
// each read; world setters convert into the parent's space and store local values. The hierarchy
// itself belongs to the GameObjects and the World, which the edits here go through. Transforms
// that moved are gathered in one process-wide list of raw pointers, which a transform must leave
// before it dies.
Vector3 Divide(const Vector3& a, const Vector3& b) {
  auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

// The moved list holds raw pointers, so a listed transform has to take itself out or the list
// would dangle. The flag spares unlisted ones the linear search.
Transform::~Transform() {
  if (_moved) std::erase(MovedSinceLastQuery(), this);
}

std::vector<Transform*>& Transform::MovedSinceLastQuery() {
  static std::vector<Transform*> moved;
  return moved;
}

void Transform::NoteMoved() {
  _moved = true;
  MovedSinceLastQuery().push_back(this);
}

Vector3 Transform::localEulerAngles() const { return _localRotation.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  SetLocalRotation(Quaternion::Euler(degrees.x, degrees.y, degrees.z));
}

Transform* Transform::parent() const {
  GameObject* parentObject = gameObject()->parent();
  return parentObject ? parentObject->transform() : nullptr;
}

// Recurses up to the root, so the cost grows with depth. The parent's matrix stands on the left: a
// point goes through the local placement first, then through each ancestor's.
Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  Transform* up = parent();
  return up ? up->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
  Transform* up = parent();
  return up ? up->TransformPoint(_localPosition) : _localPosition;
}

// Only the parent's matrix is used for the conversion, so the result does not depend on this
// transform's own rotation or scale.
void Transform::SetPosition(const Vector3& position) {
  Transform* up = parent();
  SetLocalPosition(up ? up->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  Transform* up = parent();
  return up ? up->rotation() * _localRotation : _localRotation;
}

// Solves parent * local = world for the local rotation, hence the inverse on the left.
void Transform::SetRotation(const Quaternion& rotation) {
  Transform* up = parent();
  SetLocalRotation(up ? Quaternion::Inverse(up->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) {
  SetRotation(Quaternion::Euler(degrees.x, degrees.y, degrees.z));
}

// Multiplies scales axis by axis and ignores rotations, so beneath a rotated parent with uneven
// scale it only approximates the real stretch.
Vector3 Transform::lossyScale() const {
  Transform* up = parent();
  return up ? Vector3::Scale(up->lossyScale(), _localScale) : _localScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0.0f, 0.0f, 1.0f); }
Vector3 Transform::right() const { return rotation() * Vector3(1.0f, 0.0f, 0.0f); }
Vector3 Transform::up() const { return rotation() * Vector3(0.0f, 1.0f, 0.0f); }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}
// Applies rotation alone, so the length is kept; TransformVector also applies scale, and
// TransformPoint adds the translation as well.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

// In Self space the offset is turned but not scaled, so the distance moved is in world units even
// under a scaled parent.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left to turn about the world's.
    SetLocalRotation(_localRotation * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

// Swings the offset from the pivot, then turns the object by the same amount. With pivot (1,0,0),
// position (3,0,0) and 180 degrees about Y, the offset (2,0,0) becomes (-2,0,0) and the position
// (-1,0,0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 direction = worldPosition - position();
  // A target at this very position gives no direction to face, so the rotation stays as it is.
  if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // IsChildOf counts a transform as its own child, so this also rejects parenting to itself; a
  // cycle would make every walk up the parents endless.
  if (newParent && newParent->IsChildOf(this)) {
    throw std::invalid_argument("cannot parent a transform to one of its own descendants");
  }
  // Read before reparenting, since afterwards these would be computed through the new parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  World::Current().Reparent(gameObject(), newParent ? newParent->gameObject() : nullptr);
  // Under a new parent the world placement changes even when the local one stays.
  Moved();
  if (!worldPositionStays) return;
  SetPosition(worldPosition);
  SetRotation(worldRotation);
  // World scale 2 under a parent of scale 4 gives local scale 0.5; an axis where the parent's
  // scale is 0 gets 0 instead of a division by zero.
  SetLocalScale(newParent ? Divide(worldScale, newParent->lossyScale()) : worldScale);
}

Transform* Transform::root() const {
  const Transform* at = this;
  while (Transform* up = at->parent()) at = up;
  return const_cast<Transform*>(at);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& children = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) {
    throw std::out_of_range("Transform child out of bounds: " + std::to_string(index));
  }
  return children[static_cast<std::size_t>(index)]->transform();
}

// Searches the list that owns this object, so the cost is linear in the number of siblings; -1
// means it is not in that list.
int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  auto& list = World::Current().OwnerList(self);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == self) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  auto& list = World::Current().OwnerList(self);
  int from = GetSiblingIndex();
  // Out-of-range requests land on the nearest end, so a negative index means first.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  // `to` is the final index and needs no shift after the erase: moving A from 0 to 2 in A B C D
  // leaves B C D, then B C A D.
  list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(World::Current().OwnerList(gameObject()).size()) - 1);
}

// Follows a slash-separated path one level per part, looking at direct children only. "a/b" finds
// child a, then b below it. Among children of equal name the first is taken without backtracking,
// and a part with no match gives null.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (auto& child : at->gameObject()->children()) {
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    }
    at = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// Starts at this transform itself, so it is true for `ancestor == this`; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* at = this; at; at = at->parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

// Each SetParent takes the first child out of the list, so index 0 is the next one until none
// remain; the children keep their world placement.
void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

// Copies local values, so the world placements agree only if the parents' do. Writing the fields
// directly reports the move once for all three.
void Transform::CopyPlacementFrom(const Transform& other) {
  _localPosition = other._localPosition;
  _localRotation = other._localRotation;
  _localScale = other._localScale;
  Moved();
}

}  // namespace engine
