// TutorialHand: following the focused button.
#include "game/framework/TutorialHand.h"

#include "game/framework/TutorialButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

void TutorialHand::FocusOn(TutorialButton* button) {
  _button = engine::Ref<TutorialButton>(button);
  if (!button) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  engine::ui::RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  // Starting from the button's world position each time keeps offsets from adding up over repeated
  // calls.
  rect->SetPosition(button->transform()->position());
  engine::Vector3 local = rect->localPosition();
  local.z = 0.0f;
  rect->SetLocalPosition(local);
  // The offset comes last, since setting the position afterwards would overwrite it: anchored
  // (100, 40) with offset (10, -20) ends at (110, 20).
  rect->SetAnchoredPosition(rect->anchoredPosition() + button->offset);
}

}  // namespace tovan
