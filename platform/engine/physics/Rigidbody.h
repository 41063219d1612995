// Rigidbody: a body that the physics step moves under gravity, forces and drag (no contacts), unless kinematic.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace engine {

namespace detail {
class PhysicsScene;
}

enum class ForceMode {
  /// A force in newtons: changes the velocity by force / mass over the next step's duration.
  Force,
  /// An acceleration, whatever the mass, over the next step's duration.
  Acceleration,
  /// Changes the velocity by force / mass at once.
  Impulse,
  /// Changes the velocity by the vector at once.
  VelocityChange,
};

/// Moved at the physics phase of every frame by the scaled frame time (still at time scale 0): semi-implicit Euler,
/// velocity first, then position. Nothing collides; colliders on the body move with its object.
class Rigidbody : public Behaviour {
 public:
  TOVAN_TYPE(Rigidbody, Behaviour)

  /// A kinematic body is moved only by its transform; forces and gravity are ignored, and the physics step passes it
  /// by: a board of parked vehicles costs the step nothing.
  bool isKinematic() const { return _kinematic; }
  /// Turning kinematic drops the forces pending on the body, as a kinematic body's step does.
  void SetKinematic(bool kinematic);
  bool useGravity = true;
  /// Kilograms; values below 1e-7 count as 1e-7.
  float mass = 1.0f;
  /// Fraction of the velocity lost per second.
  float drag = 0.0f;
  /// Fraction of the angular velocity lost per second.
  float angularDrag = 0.05f;
  /// World units per second.
  Vector3 velocity;
  /// Radians per second about each world axis (a positive turn is clockwise seen from the axis tip).
  Vector3 angularVelocity;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// The body turns as a unit cube of its mass would: its angular acceleration is torque / mass.
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class detail::PhysicsScene;
  void Integrate(float dt, Vector3 gravity);
  /// Kinematic, or asleep (at rest with nothing to move it), with no force pending: a step would change nothing.
  bool Still(Vector3 gravity) const;
  float effectiveMass() const;
  static Vector3 Change(Vector3 amount, ForceMode mode, float mass);

  Vector3 _acceleration;
  Vector3 _angularAcceleration;
  bool _kinematic = false;
};

}  // namespace engine
