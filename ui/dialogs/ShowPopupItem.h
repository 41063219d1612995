// ShowPopupItem: a scene record of buttons that each play a click sound and show one popup, once registered with a
// popup manager.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/popups/InScreenPopupEnum.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class PopupManager;

struct ShowPopupItem {
  int soundClick = 0;
  std::vector<engine::Ref<engine::ui::Button>> showButtons;
  InScreenPopupEnum popup{};

  /// Each click of a set button plays soundClick, then `popups` shows `popup` on the lowest level; nothing once the
  /// manager is gone.
  void Register(engine::Ref<PopupManager> popups) const;
};

}  // namespace tovan
