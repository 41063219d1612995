/*
 * Tips an object about a point beside it and back again, in two timed halves of small rotation
 * steps. Hit replaces a running reaction with a new routine, so at most one started through it is
 * active.
 */
#include "animation/effects/TiltingLeftRight.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

void TiltingLeftRight::Hit(bool leftOrRight) {
  // The old routine has to end first, or both would rotate the object in the same frames.
  _disposable.Dispose();
  _disposable = rx::FromCoroutine([this, leftOrRight] { return OnHit(leftOrRight); })
                    .TakeUntilDestroy(this)
                    .Subscribe([](const rx::Unit&) {});
}

engine::Routine TiltingLeftRight::OnHit(bool leftOrRight) {
  transform()->SetRotation(engine::Quaternion::identity());
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 pivot = p + engine::Vector3(leftOrRight ? sizeDistance : -sizeDistance, 0, 0);
  const float angle = leftOrRight ? rotateAngle : -rotateAngle;
  // The first half turns by the negated angle and the second undoes it. A hit with true pivots on
  // the right edge and goes to -20 degrees by default, then back.
  for (const float sign : {-1.0f, 1.0f}) {
    for (float t = 0.0f; t < time;) {
      const float delta = engine::Time::deltaTime();
      t += delta;
      // Each step is the frame's share of the angle: 20 degrees over 1 second at a delta of 0.02
      // gives 0.4 degrees. A time of 0 skips the loop and the division.
      transform()->RotateAround(pivot, axisVector, sign * angle * delta / time);
      co_await engine::NextFrame{};
    }
  }
}

void TiltingLeftRight::LogCustom() {
  BaseFrameworkView::LogCustom();
  transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
  transform()->RotateAround(engine::Vector3(-sizeDistance, 0, 0), axisVector, rotateAngle);
}

void TiltingLeftRight::LogCustomInt(int value) {
  BaseFrameworkView::LogCustomInt(value);
  transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
  transform()->RotateAround(engine::Vector3(sizeDistance, 0, 0), axisVector, -rotateAngle);
}

}  // namespace tovan
