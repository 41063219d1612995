// Geometry: slab tests for rays, separating axes for boxes, and a convex search for a box swept against a sphere.
#include "platform/engine/physics/Geometry.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine::geometry {
namespace {

constexpr float kParallel = 1e-9f;

Vector3 ToLocal(const OrientedBox& box, Vector3 point) {
  Vector3 offset = point - box.center;
  return {Vector3::Dot(offset, box.axes[0]), Vector3::Dot(offset, box.axes[1]), Vector3::Dot(offset, box.axes[2])};
}

Vector3 FromLocal(const OrientedBox& box, Vector3 local) {
  return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vector3 ClosestOnBox(const OrientedBox& box, Vector3 point) {
  Vector3 local = ToLocal(box, point);
  for (int i = 0; i < 3; ++i) local[i] = Mathf::Clamp(local[i], -box.halfExtents[i], box.halfExtents[i]);
  return FromLocal(box, local);
}

Vector3 ClosestOnSphere(const Sphere& sphere, Vector3 point) {
  Vector3 offset = point - sphere.center;
  float distance = offset.magnitude();
  if (distance <= sphere.radius) return point;
  return sphere.center + offset * (sphere.radius / distance);
}

/// Half the length of the box's shadow on `axis` (a unit vector).
float ProjectedRadius(const OrientedBox& box, Vector3 axis) {
  float radius = 0.0f;
  for (int i = 0; i < 3; ++i) radius += box.halfExtents[i] * Mathf::Abs(Vector3::Dot(box.axes[i], axis));
  return radius;
}

std::optional<ContactHit> RayBox(const Ray& ray, float maxDistance, const OrientedBox& box) {
  float enter = Mathf::NegativeInfinity;
  float exit = Mathf::Infinity;
  Vector3 normal;
  Vector3 origin = ToLocal(box, ray.origin);
  for (int i = 0; i < 3; ++i) {
    float speed = Vector3::Dot(ray.direction, box.axes[i]);
    float half = box.halfExtents[i];
    if (Mathf::Abs(speed) < kParallel) {
      if (Mathf::Abs(origin[i]) > half) return std::nullopt;
      continue;
    }
    float t0 = (-half - origin[i]) / speed;
    float t1 = (half - origin[i]) / speed;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      normal = speed > 0.0f ? -box.axes[i] : box.axes[i];
    }
    exit = Mathf::Min(exit, t1);
  }
  if (enter > exit || enter < 0.0f || enter > maxDistance) return std::nullopt;
  return ContactHit{enter, normal, ray.GetPoint(enter)};
}

std::optional<ContactHit> RaySphere(const Ray& ray, float maxDistance, const Sphere& sphere) {
  Vector3 offset = ray.origin - sphere.center;
  float along = Vector3::Dot(offset, ray.direction);
  float outside = offset.sqrMagnitude() - sphere.radius * sphere.radius;
  if (outside <= 0.0f) return std::nullopt;
  float discriminant = along * along - outside;
  if (discriminant < 0.0f) return std::nullopt;
  float distance = -along - Mathf::Sqrt(discriminant);
  if (distance < 0.0f || distance > maxDistance) return std::nullopt;
  Vector3 point = ray.GetPoint(distance);
  return ContactHit{distance, (point - sphere.center).normalized(), point};
}

/// A hit where the box already overlaps the shape at its start.
ContactHit StartingHit(const OrientedBox& box, Vector3 direction, const Shape& shape) {
  return ContactHit{0.0f, -direction, ClosestPoint(shape, box.center)};
}

/// Separating axes over time: the boxes overlap at distance t exactly when their shadows overlap on every one of
/// the 15 axes, so the overlap is the intersection of one open interval per axis.
std::optional<ContactHit> SweepBoxBox(const OrientedBox& box, Vector3 direction, float maxDistance,
                                      const OrientedBox& target) {
  Vector3 offset = target.center - box.center;
  float enter = Mathf::NegativeInfinity;
  float exit = Mathf::Infinity;
  Vector3 enterAxis;
  float enterSide = 0.0f;
  auto test = [&](Vector3 axis) {
    float radius = ProjectedRadius(box, axis) + ProjectedRadius(target, axis) - kTouchTolerance;
    float distance = Vector3::Dot(offset, axis);
    float speed = Vector3::Dot(direction, axis);
    if (radius <= 0.0f) return false;
    if (Mathf::Abs(speed) < kParallel) return Mathf::Abs(distance) < radius;
    // The gap along the axis is distance - speed * t; the shadows overlap while it lies within (-radius, radius).
    float t0 = (distance - radius) / speed;
    float t1 = (distance + radius) / speed;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
      enterSide = distance - speed * t0;
    }
    exit = Mathf::Min(exit, t1);
    return enter < exit;
  };
  for (const Vector3& axis : box.axes) {
    if (!test(axis)) return std::nullopt;
  }
  for (const Vector3& axis : target.axes) {
    if (!test(axis)) return std::nullopt;
  }
  // Boxes turned about one shared axis (a board's all are, about the vertical) have no edge axis of their own: each
  // cross product is that axis or a face axis again, up to rounding, so the face axes decide alone.
  const Vector3 &up = box.axes[1], &targetUp = target.axes[1];
  const bool sharedUp = up.x == targetUp.x && up.y == targetUp.y && up.z == targetUp.z;
  for (const Vector3& a : sharedUp ? std::span<const Vector3>() : std::span<const Vector3>(box.axes)) {
    for (const Vector3& b : target.axes) {
      Vector3 cross = Vector3::Cross(a, b);
      // Parallel edges give no axis of their own; the face axes already cover them.
      if (cross.sqrMagnitude() < 1e-6f) continue;
      if (!test(cross.normalized())) return std::nullopt;
    }
  }
  if (!(exit > 0.0f && enter < maxDistance)) return std::nullopt;
  if (enter <= 0.0f) return StartingHit(box, direction, target);
  Vector3 normal = enterSide > 0.0f ? -enterAxis : enterAxis;
  return ContactHit{enter, normal, ClosestOnBox(target, box.center + direction * enter)};
}

/// The gap between the moving box and the sphere is a convex function of the distance moved (the distance from a
/// point on a line to a convex set), so its minimum is found by a ternary search and the first contact before it
/// by bisection.
std::optional<ContactHit> SweepBoxSphere(const OrientedBox& box, Vector3 direction, float maxDistance,
                                         const Sphere& sphere) {
  float radius = sphere.radius - kTouchTolerance;
  if (radius <= 0.0f) return std::nullopt;
  // Moving the box by t is moving the sphere by -t relative to it.
  auto gap = [&](float t) {
    Vector3 center = sphere.center - direction * t;
    return Vector3::Distance(center, ClosestOnBox(box, center));
  };
  if (gap(0.0f) < radius) return StartingHit(box, direction, sphere);
  if (direction.sqrMagnitude() == 0.0f || maxDistance <= 0.0f) return std::nullopt;
  // Beyond this reach of the sphere's shadow on the path the two cannot meet.
  float reach = box.halfExtents.magnitude() + sphere.radius;
  float along = Vector3::Dot(sphere.center - box.center, direction);
  float lo = Mathf::Max(0.0f, along - reach);
  float hi = Mathf::Min(maxDistance, along + reach);
  if (lo >= hi) return std::nullopt;
  float a = lo, b = hi;
  for (int i = 0; i < 80; ++i) {
    float m1 = a + (b - a) / 3.0f;
    float m2 = b - (b - a) / 3.0f;
    if (gap(m1) < gap(m2)) {
      b = m2;
    } else {
      a = m1;
    }
  }
  float nearest = (a + b) * 0.5f;
  if (gap(nearest) >= radius) return std::nullopt;
  float outside = lo, inside = nearest;
  for (int i = 0; i < 60; ++i) {
    float mid = (outside + inside) * 0.5f;
    (gap(mid) < radius ? inside : outside) = mid;
  }
  Vector3 center = sphere.center - direction * inside;
  Vector3 normal = (ClosestOnBox(box, center) - center).normalized();
  return ContactHit{inside, normal, sphere.center + normal * sphere.radius};
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) {
    return Bounds(sphere->center, Vector3::one() * (sphere->radius * 2.0f));
  }
  const auto& box = std::get<OrientedBox>(shape);
  Bounds bounds(box.center, Vector3::zero());
  for (int i = 0; i < 3; ++i) {
    Vector3 column = box.axes[i] * box.halfExtents[i];
    bounds.extents += Vector3(Mathf::Abs(column.x), Mathf::Abs(column.y), Mathf::Abs(column.z));
  }
  return bounds;
}

Vector3 ClosestPoint(const Shape& shape, Vector3 point) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return ClosestOnSphere(*sphere, point);
  return ClosestOnBox(std::get<OrientedBox>(shape), point);
}

std::optional<ContactHit> CastRay(const Ray& ray, float maxDistance, const Shape& shape) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return RaySphere(ray, maxDistance, *sphere);
  return RayBox(ray, maxDistance, std::get<OrientedBox>(shape));
}

std::optional<ContactHit> SweepBox(const OrientedBox& box, Vector3 direction, float maxDistance, const Shape& shape) {
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return SweepBoxSphere(box, direction, maxDistance, *sphere);
  return SweepBoxBox(box, direction, maxDistance, std::get<OrientedBox>(shape));
}

bool Overlaps(const Shape& a, const Shape& b) {
  if (const auto* box = std::get_if<OrientedBox>(&a)) return SweepBox(*box, Vector3::zero(), 0.0f, b).has_value();
  if (const auto* box = std::get_if<OrientedBox>(&b)) return SweepBox(*box, Vector3::zero(), 0.0f, a).has_value();
  const auto& first = std::get<Sphere>(a);
  const auto& second = std::get<Sphere>(b);
  return Vector3::Distance(first.center, second.center) < first.radius + second.radius - kTouchTolerance;
}

}  // namespace engine::geometry
