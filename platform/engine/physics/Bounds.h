// Bounds: an axis-aligned box by its centre and half size, for colliders and renderers in world space.
#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  /// Half the size along each axis.
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }
  /// Grows the box to take in `point`.
  constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
  constexpr void Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
  }
  /// Points on the surface count as inside.
  constexpr bool Contains(Vector3 point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
  }
  /// Boxes that touch count as intersecting.
  constexpr bool Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
  }

  /// The axis-aligned box around `local` after the affine `localToWorld` has placed it.
  static Bounds Transformed(const Matrix4x4& localToWorld, const Bounds& local) {
    Bounds world(localToWorld.MultiplyPoint3x4(local.center), Vector3::zero());
    for (int axis = 0; axis < 3; ++axis) {
      Vector3 column = localToWorld.MultiplyVector(Vector3::Scale(AxisOf(axis), local.extents));
      world.extents += Vector3(Mathf::Abs(column.x), Mathf::Abs(column.y), Mathf::Abs(column.z));
    }
    return world;
  }

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }

 private:
  static constexpr Vector3 AxisOf(int axis) {
    return axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward();
  }
};

}  // namespace engine
