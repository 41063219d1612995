// RectTransformUtility: a ray from the screen point onto the rectangle's plane.
#include "platform/engine/ui/RectTransformUtility.h"

#include "platform/engine/physics/Ray.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

// Turns a screen point into a world point, then a local point, then a hit test, each built on the
// one before. A miss in the ray step passes up as an empty result and ends as false in the
// containment test. Nothing is kept between calls.
std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  // Without a camera the pixels are world units: the point is seen straight along +z, from either side.
  Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f))
                   : Ray(Vector3(screenPoint.x, screenPoint.y, 0.0f), Vector3::forward());
  Vector3 normal = rect.forward();
  float facing = Vector3::Dot(ray.direction, normal);
  // A ray almost parallel to the plane would make the division below blow up, so it counts as a
  // miss.
  if (Mathf::Abs(facing) < 1e-6f) return std::nullopt;
  // The normal's sign cancels out: a plane 10 units ahead gives 10 / 1 or -10 / -1, so both faces
  // are hit.
  float distance = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
  // A negative distance lies behind the camera; without one, rectangles at negative z must still
  // be found.
  if (camera && distance < 0.0f) return std::nullopt;
  return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  Vector3 local = rect.InverseTransformPoint(*world);
  return Vector2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  return local && rect.rect().Contains(*local);
}

}  // namespace engine::ui
