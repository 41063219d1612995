// BasePopup: showing and closing.
#include "ui/popups/BasePopup.h"

#include "platform/engine/GameObject.h"

namespace tovan {

bool BasePopup::IsShowing() const { return gameObject()->activeSelf(); }

void BasePopup::Show() { gameObject()->SetActive(true); }

void BasePopup::Close() {
  gameObject()->SetActive(false);
  std::function<void()> onClose = std::move(_onClose);
  _onClose = nullptr;
  if (onClose) onClose();
}

}  // namespace tovan
