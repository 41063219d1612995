// FigurePainter: the board's things seen from above, drawn from flat shapes: vehicles, the walker, bins and
// blockers, each over its own shadow.
#pragma once

#include <vector>

#include "app/host/Painter.h"

namespace tovan::host {

/// Each figure fills the box it is given (its footprint on the screen, its front towards `ahead`), in the colour it
/// is given where its body shows; wheels, arms or a cone may reach a little past the box.
class FigurePainter {
 public:
  explicit FigurePainter(Painter& painter) : _painter(painter) {}

  /// The shadow of a figure standing on `box`: a soft dark copy set down and to the right.
  void Shadow(const ScreenBox& box, float radius);
  /// A vehicle: wheels, a rounded body with a darker rim, the windscreen and the headlights at its front, the rear
  /// window and tail lights at its back, side windows, and the roof in `color` across its middle.
  void Vehicle(const ScreenBox& box, engine::Color color);
  /// A person: feet and hands that swing with `stridePhase` (radians), shoulders in `color`, her head turned ahead.
  void Walker(const ScreenBox& box, engine::Color color, float stridePhase);
  /// A round bin with its lid and handle.
  void Bin(const ScreenBox& box, engine::Color color);
  /// A traffic cone on its base plate in `color`.
  void Blocker(const ScreenBox& box, engine::Color color);

  static constexpr engine::Color kGlassColor{0.16f, 0.23f, 0.32f, 1.0f};
  static constexpr engine::Color kTyreColor{0.09f, 0.09f, 0.11f, 1.0f};

 private:
  /// The quadrilateral of the box's points `st`, in units of its half sides.
  void Quad(const ScreenBox& box, std::span<const engine::Vector2> st, engine::Color color);

  Painter& _painter;
  std::vector<engine::Vector2> _points;
};

}  // namespace tovan::host
