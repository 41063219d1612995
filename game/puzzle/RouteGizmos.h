// RouteGizmos: a walking route drawn as gizmos while it is edited: a sphere on each cell, lines between them, the
// last cell in red so that the next point's place is plain.
#pragma once

#include "common/grid/ArrayPoint.h"
#include "platform/engine/Transform.h"

namespace Mobrix {

/// Radius and lift of the route's spheres, in board units.
inline constexpr float kRouteSphereRadius = 0.25f;
inline constexpr float kRouteLift = 0.5f;

/// Each cell of `route` at its place on `board` (cells `snapDistance` apart), lifted: a grey sphere, the last one
/// red, consecutive ones joined by lines. An empty route draws nothing.
void DrawRouteGizmos(const tovan::ArrayPoint& route, const engine::Transform& board, float snapDistance);

}  // namespace Mobrix
