// RectTransformUtility: screen points (pixels from the bottom left) on interface rectangles.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

/// `camera` is the canvas's event camera: nullptr for an overlay canvas, whose world units are pixels.
class RectTransformUtility {
 public:
  /// Where the screen point meets the rectangle's plane, in world space; none when the camera looks along the
  /// plane or away from it.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  /// The same point in the rectangle's own space (the pivot at the origin), z dropped.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  /// Whether the screen point falls inside the rectangle (lower edges included, upper ones not).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

}  // namespace engine::ui
