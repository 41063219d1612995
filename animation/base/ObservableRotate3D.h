// ObservableRotate3D: turns a 3D object about the vertical axis to face a grid direction or a point, at once or as
// a rotation that can be waited for.
#pragma once

#include "common/grid/PointDirection.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Quaternion.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace tovan {

class ObservableRotate3D : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ObservableRotate3D, BaseFrameworkView)

  /// Degrees added to every target yaw.
  float rotateAdd = 0.0f;
  /// Degrees per second of game time; 0 or less turns at once (logged).
  float rotateSpeed = 1.0f;
  /// Not read.
  int baseDirection = 0;
  /// Progress of the turn over normalised time.
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  /// Not read.
  engine::Vector3 vec;

  /// Logs the direction's name, then faces it at once.
  void Set(int directionBase);
  void Set(PointDirectionBase directionBase);
  /// Replaces the running rotation with one toward the direction.
  void Rotate(int directionBase);
  /// Turns to the world yaw rotateAdd + directionBase x 90; one Unit when done.
  rx::Observable<rx::Unit> ObservableRotate(int directionBase);
  /// Faces `worldPos` from the object's world position at once.
  void SetTarget(engine::Vector3 worldPos);
  /// Replaces the running rotation with one facing `position` (local space).
  void RotateToTarget(engine::Vector3 position);
  /// Turns to face `localPos` from the object's local position; one Unit when done.
  rx::Observable<rx::Unit> ObservableRotate(engine::Vector3 localPos);

 private:
  static engine::Quaternion Yaw(float degrees) { return engine::Quaternion::Euler(0.0f, degrees, 0.0f); }
  rx::Observable<rx::Unit> RotateTo(engine::Quaternion to);
  engine::Routine IeRotate(engine::Quaternion to);

  rx::Disposable _disposable;
};

}  // namespace tovan
