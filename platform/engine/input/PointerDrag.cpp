// PointerDrag: both ends through the camera.
#include "platform/engine/input/PointerDrag.h"

#include "platform/engine/render/Camera.h"

namespace engine {

PointerDrag PointerDrag::Through(const Camera& camera, Vector3 worldPoint, Vector3 worldDrag) {
  return {camera.WorldToScreenPoint(worldPoint), camera.WorldToScreenPoint(worldPoint + worldDrag)};
}

}  // namespace engine
