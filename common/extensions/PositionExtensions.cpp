// PositionExtensions: world, screen and canvas conversions and the nearest-cell searches.
#include "common/extensions/PositionExtensions.h"

#include <cmath>

#include "common/grid/ScenePositions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace tovan::TovanExtensions {

engine::Vector2 WorldToAnchorPos(const engine::Camera* cam, engine::Vector3 worldPos, engine::Vector2 canvasSize) {
  const engine::Vector3 viewport = cam->WorldToViewportPoint(worldPos);
  // Viewport coordinates run from 0 to 1 across the view. On a 1000 by 600 canvas, viewport (0.75,
  // 0.5) gives (250, 0). Points outside the view give results beyond half the canvas size.
  return {canvasSize.x * viewport.x - canvasSize.x / 2.0f, canvasSize.y * viewport.y - canvasSize.y / 2.0f};
}

engine::Vector3 WorldToUISpace(const engine::ui::Canvas* parentCanvas, engine::Vector3 worldPos) {
  const engine::Camera* main = engine::Camera::main();
  const auto* rect = parentCanvas ? parentCanvas->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  // Both are needed below; a null canvas already left `rect` null, so it ends here too.
  if (!main || !rect) return engine::Vector3::zero();
  const engine::Vector3 screen = main->WorldToScreenPoint(worldPos);
  // Two cameras take part: the main one projects the world point to the screen, and the canvas's
  // own one maps the screen point onto its rectangle.
  const auto local = engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *rect, engine::Vector2(screen.x, screen.y), parentCanvas->worldCamera.Get());
  return local ? engine::Vector3(local->x, local->y, 0.0f) : engine::Vector3::zero();
}

engine::Vector3 GetMousePositionInWorld(const engine::Camera* cam) {
  return GetMousePositionInWorld(cam, engine::Input::mousePosition());
}

engine::Vector3 GetMousePositionInWorld(const engine::Camera* cam, engine::Vector3 mouseInput) {
  engine::Vector3 world = cam->ScreenToWorldPoint(mouseInput);
  // Flattened only after the conversion, which receives the input's own z.
  world.z = 0.0f;
  return world;
}

std::optional<Point> FindNearBy(engine::Vector3 position, const Array2D<engine::Vector3>& mapPosition,
                                const Array2D<bool>* validMap, float minDistance) {
  std::optional<Point> found;
  // Starts as the search limit and shrinks to the best distance so far. With a limit of 2 and
  // cells at 1.5, 0.8 and 0.8, the second cell is kept, as the third is not strictly nearer.
  float bound = minDistance;
  for (int col = 0; col < mapPosition.cols(); ++col) {
    for (int row = 0; row < mapPosition.rows(); ++row) {
      // Contains is tested before indexing, so a validity map smaller than the position map rules
      // out the cells it does not cover. A null map lets every cell take part.
      if (validMap && !(validMap->Contains(col, row) && (*validMap)(col, row))) continue;
      // Measured in three dimensions, so depth counts here, unlike in LastWithin.
      const float distance = engine::Vector3::Distance(position, mapPosition(col, row));
      if (distance < bound) {
        found = Point(col, row);
        bound = distance;
      }
    }
  }
  return found;
}

namespace {

template <class Cells>
std::optional<PointWithVector3> LastWithin(const engine::Transform* dragTransform, const Cells& cells,
                                           float validDistance) {
  const engine::Vector3 at = dragTransform->position();
  std::optional<PointWithVector3> chosen;
  for (const PointWithVector3& cell : cells) {
    const engine::Vector2 apart(at.x - cell.value.x, at.y - cell.value.y);
    // Each match replaces the one before without comparing distances. With a reach of 0.5 and
    // cells at 0.1 and then 0.4, the second is returned although the first is nearer.
    if (apart.magnitude() < validDistance) chosen = cell.Clone2();
  }
  return chosen;
}

}  // namespace

std::optional<PointWithVector3> GetClosestPoint(const engine::Transform* dragTransform,
                                                std::span<const PointWithVector3> positions, float validDistance) {
  return LastWithin(dragTransform, positions, validDistance);
}

std::optional<PointWithVector3> GetClosestPoint(const engine::Transform* dragTransform,
                                                const Array2D<PointWithVector3>& positions, float validDistance) {
  return LastWithin(dragTransform, positions.items(), validDistance);
}

Point ToNormalizedPoint(float x, float y, float threshold) {
  // Only the dominant axis is tested. With a threshold of 0.5, (0.8, 0.6) gives Right, (0.7, 0.7)
  // gives Top, and (0.4, 0.3) gives Zero. A value exactly at the threshold also gives Zero.
  if (std::abs(x) > std::abs(y)) {
    if (x > threshold) return Point::Right();
    if (x < -threshold) return Point::Left();
    return Point::Zero();
  }
  if (y > threshold) return Point::Top();
  if (y < -threshold) return Point::Bottom();
  return Point::Zero();
}

}  // namespace tovan::TovanExtensions

namespace tovan::FrameworkExtensions {

engine::Vector2 WorldToPositionInCanvas(engine::Vector3 worldPosition) {
  const ScenePositions& positions = ScenePositions::Current();
  // The sources are callables that may be unset, so each is tested before it is called. They are
  // asked again on every conversion, so a changed camera or canvas size takes effect at the next
  // call.
  engine::Camera* camera = positions.gameCamera ? positions.gameCamera() : nullptr;
  std::optional<engine::Vector2> canvasSize = positions.canvasSize ? positions.canvasSize() : std::nullopt;
  if (!camera || !canvasSize) return engine::Vector2();
  return TovanExtensions::WorldToAnchorPos(camera, worldPosition, *canvasSize);
}

}  // namespace tovan::FrameworkExtensions
