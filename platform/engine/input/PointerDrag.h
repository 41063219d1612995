// PointerDrag: the pixels of a drag that a player would make on a world point seen through a camera.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;

/// Feed it as Input::Down(from), a frame, Input::Move(to), a frame, Input::Up(): a ray through `from` meets the
/// world point, and one through `to` meets the point moved by the drag, on any surface that holds both.
struct PointerDrag {
  Vector2 from;
  Vector2 to;

  static PointerDrag Through(const Camera& camera, Vector3 worldPoint, Vector3 worldDrag);
};

}  // namespace engine
