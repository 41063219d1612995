/*
 * Computes turns about Z or Y from x-y angles, and look rotations from 3-D directions, some of
 * them first turned by the isometric matrix. The aiming functions measure with AngleOf, in degrees
 * from +x toward +y, and an added offset adapts that angle to the axis the object points with.
 * RotateTo joins the steps: it builds the wanted turn, lets GetRotateTo limit it, and writes the
 * result to the transform. The only state kept is the isometric matrix, built on first use.
 */
#include "common/math/RotateExtensions.h"

#include "platform/math/Mathf.h"

namespace tovan::RotateExtensions {

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float AngleOf(Vector2 v) { return Mathf::Atan2(v.y, v.x) * Mathf::Rad2Deg; }

}  // namespace

const engine::Matrix4x4& IsoMatrix() {
  static const engine::Matrix4x4 matrix = engine::Matrix4x4::Rotate(Quaternion::Euler(0.0f, 45.0f, 0.0f));
  return matrix;
}

// For example, (0, 0, 1) becomes about (0.71, 0, 0.71).
Vector3 ToIso(Vector3 input) { return IsoMatrix().MultiplyVector(input); }

Quaternion GetRotationIso(Vector3 vec) { return Quaternion::LookRotation(ToIso(vec), Vector3::up()); }

Quaternion GetRotationIsoFromXy(Vector3 vec) { return GetRotationIso({vec.x, 0.0f, vec.y}); }

Quaternion GetRotationIsoFromVec2Input(Vector2 vec) { return GetRotationIso({vec.x, 0.0f, vec.y}); }

bool IsFrontOf(const engine::Transform& transform, Vector3 pos) {
  return transform.InverseTransformPoint(pos).z > 0.0f;
}

bool IsFrontOf(const engine::Transform& transform, Vector3 pos, Vector3 forward) {
  // The dot product is taken in local space, so `forward` must be given in the transform's own
  // axes.
  return Vector3::Dot(transform.InverseTransformPoint(pos), forward) > 0.0f;
}

float GetRotateEulerZ(Vector2 current, Vector2 target, float addDegree) {
  return GetRotateEulerZ(target - current, addDegree);
}

float GetRotateEulerZ(Vector2 relativeVector, float addDegree) { return AngleOf(relativeVector) + addDegree; }

Quaternion GetRotateQuaternion(Vector2 current, Vector2 target, float addDegree) {
  return Quaternion::Euler(0.0f, 0.0f, GetRotateEulerZ(current, target, addDegree));
}

Quaternion GetRotateQuaternionY(Vector2 current, Vector2 target, float addDegree) {
  return Quaternion::Euler(0.0f, GetRotateEulerZ(current, target, addDegree), 0.0f);
}

float GetDistanceRotateEulerZ(Vector2 current, Vector2 target, float currentZ) {
  // The aimer's up axis is its pointing direction, a quarter turn from the x axis the angle is measured from.
  const float a = Mathf::Abs(AngleOf(target - current) - 90.0f - currentZ);
  return a > 180.0f ? 360.0f - a : a;
}

float GetDistanceZ(Quaternion quaternion1, Quaternion quaternion2) {
  // For two turns about Z the product adds their angles: 100 and 150 degrees give 250, which folds
  // to 110.
  const float z = (quaternion2 * quaternion1).eulerAngles().z;
  return z > 180.0f ? 360.0f - z : z;
}

Quaternion GetRotateTo(Quaternion current, Quaternion target, float maxDeltaDegree) {
  const Quaternion t(0.0f, 0.0f, target.z, target.w);
  // The dot product of unit quaternions is the cosine of half the angle between them. Abs is
  // needed because q and -q are the same rotation, and Min keeps a rounding excess over 1 out of
  // Acos.
  const float k = Mathf::Min(Mathf::Abs(Quaternion::Dot(current, t)), 1.0f);
  // This cosine is reached at about 0.16 degrees; closer than that the result lands on the target
  // even if maxDeltaDegree is smaller.
  if (k > 0.999999f) return t;
  const float angle = Mathf::Acos(k) * 2.0f * Mathf::Rad2Deg;
  if (angle == 0.0f) return t;
  // With 90 degrees left and a limit of 30 the fraction is 1/3. Min stops the unclamped slerp from
  // overshooting when the limit exceeds the remaining angle.
  return Quaternion::SlerpUnclamped(current, t, Mathf::Min(1.0f, maxDeltaDegree / angle));
}

void RotateTo(engine::Transform& rotateTransform, Vector3 targetPosition, float maxDegree) {
  // The offset of -90 makes the up axis do the pointing: a target straight to the right has angle
  // 0 and needs z = -90.
  const Quaternion toward = GetRotateQuaternion(rotateTransform.position(), targetPosition, -90.0f);
  rotateTransform.SetRotation(GetRotateTo(rotateTransform.rotation(), toward, maxDegree));
}

Quaternion MirrorOnXAxis(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }

Vector2 RotateVector2(Vector2 vec, float angle) {
  // Only the direction of `vec` counts: (0, 5) turned by 90 gives (-1, 0).
  const float theta = Mathf::Atan2(vec.y, vec.x) + angle * Mathf::PI / 180.0f;
  return {Mathf::Cos(theta), Mathf::Sin(theta)};
}

Quaternion GetRotate(Vector3 directionFrom, Vector3 directionTo) { return GetRotate(directionTo - directionFrom); }

Quaternion GetRotate(Vector3 vector) {
  const float length = vector.magnitude();
  // A vector this short is not divided by its length; the zero direction is passed on instead.
  return length > 0.00001f ? Quaternion::LookRotation(vector / length) : Quaternion::LookRotation(Vector3::zero());
}

Vector3 RotatePointByVector(Vector3 directionFrom, Vector3 directionTo) {
  return GetRotate(directionFrom, directionTo) * Vector3::forward();
}

}  // namespace tovan::RotateExtensions
