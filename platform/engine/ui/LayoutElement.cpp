// LayoutElement: whether a child takes part in its group's layout.
#include "platform/engine/ui/LayoutElement.h"

#include "platform/engine/GameObject.h"

namespace engine::ui {

bool LayoutElement::TakesPartInLayout(const GameObject* object) {
  for (auto& component : object->components()) {
    auto* element = dynamic_cast<LayoutElement*>(component.get());
    if (element && element->isActiveAndEnabled() && element->ignoreLayout) return false;
  }
  return true;
}

}  // namespace engine::ui
