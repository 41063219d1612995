// Gizmos: the debug-draw list of developer tools: lines and spheres in world space that the desktop host draws over
// the world. The list holds the shapes of the latest frame only, so tools simply add theirs every frame.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

struct GizmoShape {
  enum class Kind { Line, Sphere, WireSphere };
  Kind kind = Kind::Line;
  /// A line's start or a sphere's centre.
  Vector3 from;
  /// A line's end.
  Vector3 to;
  float radius = 0.0f;
  Color color = Color::white();
};

class Gizmos {
 public:
  /// The colour of the shapes added from now on (white at start).
  static Color color();
  static void SetColor(Color value);

  static void DrawLine(Vector3 from, Vector3 to);
  static void DrawSphere(Vector3 center, float radius);
  /// The sphere's outline only.
  static void DrawWireSphere(Vector3 center, float radius);

  /// The shapes added in the frame of the latest addition, in order; a new frame's first shape drops the rest.
  static std::span<const GizmoShape> Shapes();
  /// The frame those shapes belong to.
  static std::uint64_t Frame();
  static void Clear();

 private:
  static void Add(GizmoShape shape);
};

}  // namespace engine
