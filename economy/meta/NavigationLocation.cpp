// NavigationLocation: highlighting and the tap.
#include "economy/meta/NavigationLocation.h"

#include "economy/meta/NavigationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace tovan {

// Turns a control into a guide step that can be lifted above the interface and reports its tap.
// The manager must exist by the time Start runs, or the tap is not hooked up. The tap lowers the
// control before it tells the manager, which may start the next step at once.
void NavigationLocation::Start() {
  BaseFrameworkView::Start();
  if (!NavigationManager::Instance() || !button) return;
  button->onClick().AddListener([self = engine::Ref<NavigationLocation>(this)] {
    if (!self) return;
    self->Activate(false);
    if (NavigationManager* manager = NavigationManager::Instance()) manager->LocationClick(self.Get());
  });
}

void NavigationLocation::Activate(bool active) {
  if (active) {
    // Repeated activation adds no second canvas or raycaster.
    if (!_canvas) {
      engine::ui::Canvas* canvas = gameObject()->AddComponent<engine::ui::Canvas>();
      canvas->overrideSorting = true;
      canvas->sortingLayerName = kOverlayLayer;
      canvas->sortingOrder = kOverlayOrder;
      _canvas = canvas;
    }
    if (!_graphicRayCaster) _graphicRayCaster = gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
    return;
  }
  if (_graphicRayCaster) engine::Object::Destroy(_graphicRayCaster.Get());
  if (_canvas) engine::Object::Destroy(_canvas.Get());
  // Cleared so that the next activation adds new components.
  _graphicRayCaster = {};
  _canvas = {};
}

}  // namespace tovan
