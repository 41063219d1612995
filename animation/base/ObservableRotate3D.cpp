/*
 * Turns the object to a quarter-turn direction or toward a point, either in one step or frame by
 * frame. The timed turns all go through RotateTo into IeRotate, which works on the world rotation.
 * Rotate and RotateToTarget keep their subscription in _disposable, so a new turn stops the one
 * before; the ObservableRotate forms leave subscribing to the caller and do not touch it.
 */
#include "animation/base/ObservableRotate3D.h"

#include <cmath>

#include "common/extensions/ValueExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

void ObservableRotate3D::Set(int directionBase) {
  engine::Debug::Log(engine::EnumName(static_cast<PointDirectionBase>(directionBase)));
  Set(static_cast<PointDirectionBase>(directionBase));
}

void ObservableRotate3D::Set(PointDirectionBase directionBase) {
  // This yaw is relative to the parent: rotateAdd 45 and direction 2 give 45 + 180 = 225 degrees.
  transform()->SetLocalEulerAngles(engine::Vector3(0.0f, rotateAdd + static_cast<float>(directionBase) * 90.0f, 0.0f));
}

void ObservableRotate3D::Rotate(int directionBase) {
  _disposable.Dispose();
  _disposable = ObservableRotate(directionBase).Subscribe([](const rx::Unit&) {});
}

rx::Observable<rx::Unit> ObservableRotate3D::ObservableRotate(int directionBase) {
  return RotateTo(Yaw(rotateAdd + static_cast<float>(directionBase) * 90.0f));
}

void ObservableRotate3D::SetTarget(engine::Vector3 worldPos) {
  transform()->SetRotation(TovanExtensions::GetRotateQuaternionY(transform()->position(), worldPos, rotateAdd));
}

void ObservableRotate3D::RotateToTarget(engine::Vector3 position) {
  _disposable.Dispose();
  _disposable = ObservableRotate(position).Subscribe([](const rx::Unit&) {});
}

rx::Observable<rx::Unit> ObservableRotate3D::ObservableRotate(engine::Vector3 localPos) {
  const engine::Quaternion local =
      TovanExtensions::GetRotateQuaternionY(transform()->localPosition(), localPos, rotateAdd);
  const engine::Transform* parent = transform()->parent();
  // IeRotate sets a world rotation, so the local one is put under the parent's first.
  return RotateTo(parent ? parent->rotation() * local : local);
}

rx::Observable<rx::Unit> ObservableRotate3D::RotateTo(engine::Quaternion to) {
  return rx::FromCoroutine([this, to] { return IeRotate(to); }).TakeUntilDestroy(this);
}

engine::Routine ObservableRotate3D::IeRotate(engine::Quaternion to) {
  const engine::Quaternion start = transform()->rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const bool same = std::fabs(engine::Quaternion::Dot(start, to)) > 0.999999f;
  const float angle = same ? 0.0f : engine::Quaternion::Angle(start, to);
  if (angle > 0.0f && !(rotateSpeed > 0.0f)) engine::Debug::LogError("rotateSpeed must be above 0 to turn over time");
  // An angle of 90 at speed 45 takes 2 seconds; a duration of 0 skips the loop.
  const float duration = rotateSpeed > 0.0f ? angle / rotateSpeed : 0.0f;
  for (float t = 0.0f; t < duration;) {
    transform()->SetRotation(engine::Quaternion::Lerp(start, to, curve.Evaluate(t / duration)));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // The loop's last pose falls short of the full time, so the exact target is set here.
  transform()->SetRotation(to);
}

}  // namespace tovan
