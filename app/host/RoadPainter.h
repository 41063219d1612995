// RoadPainter: the game's road as a road: the board it runs around as a surface of cells, then kerb, asphalt and a
// dashed centre line along its spline, its corners rounded.
#pragma once

#include <vector>

#include "app/host/Painter.h"
#include "platform/engine/render/Camera.h"
#include "platform/spline/SplineContainer.h"

namespace tovan::host {

/// A road that comes back to its first knot encloses the board: the box of the knots up to there, its cells in two
/// shades from its near left corner. The road's width is in world units, so it scales with the camera.
class RoadPainter {
 public:
  explicit RoadPainter(Painter& painter) : _painter(painter) {}

  void DrawBoard(const spline::SplineContainer& road, const engine::Camera& camera);
  void DrawRoad(const spline::SplineContainer& road, const engine::Camera& camera);

  /// World units: the asphalt's width, the kerb on each side, a board cell's side.
  static constexpr float kRoadWidth = 1.1f;
  static constexpr float kKerbWidth = 0.1f;
  static constexpr float kCellSide = 0.8f;
  static constexpr engine::Color kAsphaltColor{0.27f, 0.28f, 0.31f, 1.0f};
  static constexpr engine::Color kKerbColor{0.86f, 0.86f, 0.82f, 1.0f};
  static constexpr engine::Color kMarkingColor{0.98f, 0.98f, 0.92f, 1.0f};
  static constexpr engine::Color kBoardColor{0.78f, 0.8f, 0.74f, 1.0f};
  static constexpr engine::Color kCellColor{0.72f, 0.75f, 0.68f, 1.0f};

 private:
  /// The spline's samples on the screen, into `_samples` (an unseen one ends the road there); pixels per world unit.
  float Sample(const spline::SplineContainer& road, int index, const engine::Camera& camera);
  /// A band along the samples `widthPixels` wide, a disc at each turn.
  void Band(float widthPixels, engine::Color color);
  void Dashes(float onPixels, float offPixels, float widthPixels);

  Painter& _painter;
  std::vector<engine::Vector2> _samples;
  std::vector<engine::Vector2> _points;
};

}  // namespace tovan::host
