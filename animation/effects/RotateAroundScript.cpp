/*
 * Turns the object about a pivot beside it and back again, a little each frame. TipFor turns the
 * hit direction into a pivot, an axis and a signed angle, and OnHit spreads that angle over the
 * frames of each half.
 */
#include "animation/effects/RotateAroundScript.h"

#include <stdexcept>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tovan {
namespace {

struct Tip {
  engine::Vector3 pivot;
  engine::Vector3 axis;
  float angle = 0.0f;
};

// Opposite sides share an axis and differ in sign. The y parts of size and angle serve the z
// direction: from the origin with size.y = 0.5, direction 0 pivots at (0, 0, 0.5).
Tip TipFor(int direction, engine::Vector3 p, engine::Vector2 size, engine::Vector2 angle) {
  switch (direction) {
    case 0:
      return {p + engine::Vector3(0, 0, size.y), engine::Vector3::right(), angle.y};
    case 1:
      return {p + engine::Vector3(size.x, 0, 0), engine::Vector3::forward(), -angle.x};
    case 2:
      return {p - engine::Vector3(0, 0, size.y), engine::Vector3::right(), -angle.y};
    case 3:
      return {p - engine::Vector3(size.x, 0, 0), engine::Vector3::forward(), angle.x};
    default:
      throw std::out_of_range("direction");
  }
}

}  // namespace

engine::Routine RotateAroundScript::OnHit(int direction) {
  engine::Transform* placement = transform();
  placement->SetRotation(engine::Quaternion::identity());
  // Computed once, before any turn, because RotateAround also moves the object and both halves
  // need the same pivot.
  const Tip tip = TipFor(direction, placement->position(), size, rotateAngle);
  for (const float sign : {1.0f, -1.0f}) {
    for (float t = 0.0f; t < time;) {
      const float delta = engine::Time::deltaTime();
      t += delta;
      // Each frame turns its share of the angle: 40 degrees over 0.5 s at 0.125 s a frame is 10
      // degrees. A time of 0 skips the loop, so it never divides.
      transform()->RotateAround(tip.pivot, tip.axis, sign * tip.angle * delta / time);
      co_await engine::NextFrame{};
    }
  }
}

// The value only reaches the base; the pose does not depend on it.
void RotateAroundScript::LogCustomInt(int value) {
  EdgeHitScript::LogCustomInt(value);
  transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
  transform()->RotateAround(engine::Vector3(0, 0, size.y), engine::Vector3::right(), rotateAngle.y);
}

}  // namespace tovan
