#include "binding/scripts/CanvasPositionCopyToWorld.h"

#include "platform/core/Log.h"

namespace tovan {

void CanvasPositionCopyToWorld::SetPos() {
  if (persispectiveCam) {
    engine::Debug::LogError("not handler", this);
    return;
  }
  if (!rectTransform || !copyTo) return;
  const engine::Vector3 source = rectTransform->position();
  const engine::Vector3 own = copyTo->position();
  copyTo->SetPosition(engine::Vector3(copy.value1 ? source.x : own.x, copy.value2 ? source.y : own.y,
                                      copy.value3 ? source.z : own.z));
}

}  // namespace tovan
