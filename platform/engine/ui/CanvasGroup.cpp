// CanvasGroup: combining the groups over an object.
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine::ui {

CanvasGroup::Combined CanvasGroup::Over(const GameObject* object) {
  Combined combined;
  for (const GameObject* at = object; at; at = at->parent()) {
    bool stop = false;
    for (auto& component : at->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(component.get());
      if (!group || !group->isActiveAndEnabled()) continue;
      // Alphas multiply: 0.5 on the object under 0.5 on its parent gives 0.25.
      combined.alpha *= group->_alpha;
      combined.interactable = combined.interactable && group->interactable;
      combined.blocksRaycasts = combined.blocksRaycasts && group->blocksRaycasts;
      stop = stop || group->ignoreParentGroups;
    }
    // Tested only after all the object's components, so every enabled group on the same object
    // counts whatever their order; only the ancestors are cut off.
    if (stop) break;
  }
  return combined;
}

}  // namespace engine::ui
