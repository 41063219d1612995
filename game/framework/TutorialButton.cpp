// TutorialButton: the focus canvas.
#include "game/framework/TutorialButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace tovan {
namespace {
constexpr int kFocusSortingOrder = 1000;
}  // namespace

void TutorialButton::Focus(bool on) {
  if (on) {
    // A second call while focused adds nothing, so the button holds at most one canvas and one
    // raycaster.
    if (_canvas) return;
    _canvas = engine::Ref<engine::ui::Canvas>(gameObject()->AddComponent<engine::ui::Canvas>());
    // A nested canvas follows its parent's sorting until overrideSorting is on.
    _canvas->overrideSorting = true;
    _canvas->sortingOrder = kFocusSortingOrder;
    _raycaster = engine::Ref<engine::ui::GraphicRaycaster>(gameObject()->AddComponent<engine::ui::GraphicRaycaster>());
    return;
  }
  // The raycaster works through the canvas beside it, so it goes first. Immediate destruction lets
  // a following Focus(true) add fresh components at once.
  if (engine::ui::GraphicRaycaster* raycaster = _raycaster.Get()) engine::Object::DestroyImmediate(raycaster);
  if (engine::ui::Canvas* canvas = _canvas.Get()) engine::Object::DestroyImmediate(canvas);
  _raycaster = {};
  _canvas = {};
}

}  // namespace tovan
