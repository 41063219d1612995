/*
 * Answers a hit by turning the object about one of its edges, computing every frame from the pose
 * it had when the hit came. TiltFor maps the direction to an edge offset, an angle and a rotation
 * axis, and OnHit feeds it the curve's value until the time is up. Busy, inherited state shared by
 * OnEnable and OnHit, admits one reaction at a time. The Tilt methods apply the same edge
 * arithmetic in a single step, without the curve or Busy.
 */
#include "animation/effects/TiltObjectScript.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan {
namespace {

struct Tilt {
  /// From the tilting edge to the object.
  engine::Vector3 offset;
  float angle = 0.0f;
  /// The tilt of a fraction `f` of the angle, in degrees.
  engine::Quaternion (*rotation)(float f) = nullptr;
};

// Directions 0 and 2 tilt about x and use the y components of size and angle; 1 and 3 tilt about z
// and use the x components. The lambdas capture nothing, which lets them convert to the plain
// function pointer in Tilt.
Tilt TiltFor(int direction, engine::Vector2 size, engine::Vector2 angle) {
  switch (direction) {
    case 0:
      return {{0, 0, -size.y}, angle.y, [](float f) { return engine::Quaternion::Euler(f, 0, 0); }};
    case 1:
      return {{-size.x, 0, 0}, angle.x, [](float f) { return engine::Quaternion::Euler(0, 0, -f); }};
    case 2:
      return {{0, 0, size.y}, angle.y, [](float f) { return engine::Quaternion::Euler(-f, 0, 0); }};
    case 3:
      return {{size.x, 0, 0}, angle.x, [](float f) { return engine::Quaternion::Euler(0, 0, f); }};
    default:
      throw std::out_of_range("direction");
  }
}

}  // namespace

void TiltObjectScript::OnEnable() {
  EdgeHitScript::OnEnable();
  // A routine that is cut short never reaches the line that clears Busy; clearing it here lets the
  // next hit play.
  Busy = false;
}

engine::Routine TiltObjectScript::OnHit(int direction) {
  if (Busy) co_return;
  const Tilt tilt = TiltFor(direction, size, rotateAngle);
  Busy = true;
  // The start pose is fixed before the loop and each frame is derived from it, so rounding errors
  // do not add up.
  const engine::Quaternion start = transform()->rotation();
  const engine::Vector3 p = transform()->position();
  for (float t = 0.0f; t < time;) {
    t += engine::Time::deltaTime();
    // The final step can carry t past the time, and a curve may overshoot, hence the clamp on the
    // fraction.
    const engine::Quaternion q = tilt.rotation(tilt.angle * engine::Mathf::Clamp01(curve.Evaluate(t / time)));
    // The edge lies at p - offset and stays put while the offset turns around it. For direction 1
    // with size.x 1 and a full 90 degrees, offset (-1, 0, 0) turns to (0, 1, 0), so the object
    // ends at p + (1, 1, 0), directly above the edge at p + (1, 0, 0).
    transform()->SetPositionAndRotation(p + q * tilt.offset - tilt.offset, q * start);
    co_await engine::NextFrame{};
  }
  Busy = false;
}

void TiltObjectScript::LogCustomInt(int value) {
  EdgeHitScript::LogCustomInt(value);
  switch (value) {
    case 0:
      TiltForward();
      break;
    case 1:
      TiltRight();
      break;
    case 2:
      TiltBackward();
      break;
    case 3:
      TiltLeft();
      break;
    default:
      break;
  }
}

void TiltObjectScript::TiltForward() {
  const engine::Quaternion q = engine::Quaternion::Euler(rotateAngle.y, 0, 0);
  engine::Transform* placement = transform();
  // Same sum as in OnHit for direction 0: adding size.y on z is subtracting the offset (0, 0,
  // -size.y).
  placement->SetPosition(placement->position() + q * engine::Vector3(0, 0, -size.y) + engine::Vector3(0, 0, size.y));
  placement->SetRotation(q * placement->rotation());
}

void TiltObjectScript::TiltRight() {
  const engine::Quaternion q = engine::Quaternion::Euler(0, 0, -rotateAngle.x);
  const engine::Vector3 turned = q * engine::Vector3(-size.x, 0, 0);
  transform()->SetPosition(transform()->position() + turned + engine::Vector3(size.x, 0, 0));
  transform()->SetRotation(q);
  engine::Debug::Log(turned.ToString());
}

void TiltObjectScript::TiltBackward() {
  const engine::Quaternion q = engine::Quaternion::Euler(-rotateAngle.y, 0, 0);
  const engine::Vector3 turned = q * engine::Vector3(0, 0, size.y);
  transform()->SetPosition(transform()->position() + turned - engine::Vector3(0, 0, size.y));
  transform()->SetRotation(q);
  engine::Debug::Log(turned.ToString());
}

void TiltObjectScript::TiltLeft() {
  const engine::Quaternion q = engine::Quaternion::Euler(0, 0, rotateAngle.x);
  const engine::Vector3 turned = q * engine::Vector3(size.x, 0, 0);
  transform()->SetPosition(transform()->position() + turned - engine::Vector3(size.x, 0, 0));
  transform()->SetRotation(q);
  engine::Debug::Log(turned.ToString());
}

}  // namespace tovan
