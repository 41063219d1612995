/*
 * Draws a route cell by cell in a single pass, remembering the previous place to join it with a
 * line.
 */
#include "game/puzzle/RouteGizmos.h"

#include <algorithm>
#include <optional>

#include "game/puzzle/BoardGeometry.h"
#include "platform/engine/render/Gizmos.h"

namespace Mobrix {

void DrawRouteGizmos(const tovan::ArrayPoint& route, const engine::Transform& board, float snapDistance) {
  // The smaller count keeps the loop inside `rows` when the two differ.
  const int count = std::min(route.Length(), static_cast<int>(route.rows.size()));
  std::optional<engine::Vector3> previous;
  for (int i = 0; i < count; ++i) {
    // The lift is added after the transform, so it follows world y however the board is turned.
    const engine::Vector3 place =
        board.TransformPoint(BoardGeometry::GetPos(route[i], snapDistance)) + engine::Vector3(0.0f, kRouteLift, 0.0f);
    engine::Gizmos::SetColor(i == count - 1 ? engine::Color(1, 0, 0) : engine::Color(0.5f, 0.5f, 0.5f));
    engine::Gizmos::DrawSphere(place, kRouteSphereRadius);
    if (previous) engine::Gizmos::DrawLine(*previous, place);
    previous = place;
  }
}

}  // namespace Mobrix
