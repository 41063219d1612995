// Rigidbody: force accumulation and the integration step.
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/Transform.h"
#include "platform/engine/physics/PhysicsScene.h"

namespace engine {

void Rigidbody::OnEnable() { detail::PhysicsScene::Instance().Add(this); }
void Rigidbody::OnDisable() { detail::PhysicsScene::Instance().Remove(this); }

void Rigidbody::SetKinematic(bool kinematic) {
  if (_kinematic == kinematic) return;
  _kinematic = kinematic;
  if (kinematic) _acceleration = _angularAcceleration = Vector3::zero();
  if (!isActiveAndEnabled()) return;
  // The step walks the bodies that may move: a kinematic one leaves the walk and comes back when it turns dynamic.
  if (kinematic) {
    detail::PhysicsScene::Instance().Remove(this);
  } else {
    detail::PhysicsScene::Instance().Add(this);
  }
}

float Rigidbody::effectiveMass() const { return Mathf::Max(mass, 1e-7f); }

Vector3 Rigidbody::Change(Vector3 amount, ForceMode mode, float mass) {
  return mode == ForceMode::Force || mode == ForceMode::Impulse ? amount / mass : amount;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (_kinematic) return;
  Vector3 change = Change(force, mode, effectiveMass());
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    _acceleration += change;
  } else {
    velocity += change;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (_kinematic) return;
  Vector3 change = Change(torque, mode, effectiveMass());
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    _angularAcceleration += change;
  } else {
    angularVelocity += change;
  }
}

bool Rigidbody::Still(Vector3 gravity) const {
  // Exact zeros: the vectors' == forgives small differences, and a slow body still moves.
  if (_acceleration.sqrMagnitude() != 0.0f || _angularAcceleration.sqrMagnitude() != 0.0f) return false;
  return _kinematic || (velocity.sqrMagnitude() == 0.0f && angularVelocity.sqrMagnitude() == 0.0f &&
                        (!useGravity || gravity.sqrMagnitude() == 0.0f));
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
  // A parked body is left unwritten: its cache line and its transform's moved mark stay as they are.
  if (Still(gravity)) return;
  Vector3 acceleration = _acceleration;
  Vector3 angularAcceleration = _angularAcceleration;
  _acceleration = Vector3::zero();
  _angularAcceleration = Vector3::zero();
  if (_kinematic) return;
  if (useGravity) acceleration += gravity;
  velocity = (velocity + acceleration * dt) * Mathf::Clamp01(1.0f - drag * dt);
  angularVelocity = (angularVelocity + angularAcceleration * dt) * Mathf::Clamp01(1.0f - angularDrag * dt);
  Transform* placement = transform();
  placement->SetPosition(placement->position() + velocity * dt);
  float speed = angularVelocity.magnitude();
  if (speed > 0.0f) {
    Quaternion turn = Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, angularVelocity / speed);
    placement->SetRotation(turn * placement->rotation());
  }
}

}  // namespace engine
