// PositionExtensions: TovanExtensions' conversions between the 3D world, the screen and the interface canvas, the
// nearest cell of a position map, the cell within reach of a dragged object and the unit direction of a drag.
#pragma once

#include <optional>
#include <span>

#include "common/grid/Point.h"
#include "common/grid/PointWithVector3.h"
#include "common/maps/Array2D.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace tovan::TovanExtensions {

/// The canvas point of a world point, relative to the canvas centre (as for elements anchored at the centre): the
/// viewport point through `cam` times `canvasSize`, minus half of it.
engine::Vector2 WorldToAnchorPos(const engine::Camera* cam, engine::Vector3 worldPos, engine::Vector2 canvasSize);
/// The local point on `parentCanvas`'s rectangle of the screen point of `worldPos` through the main camera, z 0;
/// (0, 0, 0) when either conversion is impossible.
engine::Vector3 WorldToUISpace(const engine::ui::Canvas* parentCanvas, engine::Vector3 worldPos);

/// The world point of the mouse position (or of `mouseInput`, a screen point) through `cam`, z 0.
engine::Vector3 GetMousePositionInWorld(const engine::Camera* cam);
engine::Vector3 GetMousePositionInWorld(const engine::Camera* cam, engine::Vector3 mouseInput);

/// The cell whose position is nearest to `position` and strictly nearer than `minDistance`, walking column-outer
/// and row-inner and skipping cells `validMap` marks false; ties keep the first. None when no cell is near enough.
std::optional<Point> FindNearBy(engine::Vector3 position, const Array2D<engine::Vector3>& mapPosition,
                                const Array2D<bool>* validMap, float minDistance);

/// A copy of the last cell (in list order; first index outer for a map) whose x-y distance to `dragTransform`'s
/// world position is strictly below `validDistance`; none when no cell is that close.
std::optional<PointWithVector3> GetClosestPoint(const engine::Transform* dragTransform,
                                                std::span<const PointWithVector3> positions, float validDistance);
std::optional<PointWithVector3> GetClosestPoint(const engine::Transform* dragTransform,
                                                const Array2D<PointWithVector3>& positions, float validDistance);

/// Right or Left when |x| > |y| and x is past the threshold, else Top or Bottom when y is, else Zero (equal
/// magnitudes go to the vertical test).
Point ToNormalizedPoint(float x, float y, float threshold);

}  // namespace tovan::TovanExtensions

namespace tovan::FrameworkExtensions {

/// WorldToAnchorPos through the game controller's camera with the screen root's canvas size; (0, 0) when the
/// root, its game controller's camera or its screen root is missing.
engine::Vector2 WorldToPositionInCanvas(engine::Vector3 worldPosition);

}  // namespace tovan::FrameworkExtensions
