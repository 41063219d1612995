// PointerEventData: the cameras of the pressed and entered elements.
#include "platform/engine/ui/PointerEventData.h"

#include "platform/engine/ui/GraphicRaycaster.h"

namespace engine::ui {

Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

}  // namespace engine::ui
