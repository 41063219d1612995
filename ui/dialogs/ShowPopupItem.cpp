// ShowPopupItem: the click listeners.
#include "ui/dialogs/ShowPopupItem.h"

#include "kernel/audio/ShortHand.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

void ShowPopupItem::Register(engine::Ref<PopupManager> popups) const {
  for (const auto& button : showButtons) {
    if (!button) continue;
    // Sound and popup are copied into the listener, so changing the record after Register does not
    // affect these buttons. A second Register would add a second listener to each.
    button->onClick().AddListener([popups, sound = soundClick, shown = popup] {
      ShortHand::PlaySound(sound);
      if (popups) popups->ShowPopup(shown, 0);
    });
  }
}

}  // namespace tovan
