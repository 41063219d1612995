// PopupTest: the entry code.
#include "ui/popups/PopupTest.h"

#include "kernel/core/RootView.h"
#include "platform/engine/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

// Keeps the part of the code still to be typed in _temp: Register fills it from password,
// AddCharacter takes matching keys off its front, and Refresh treats an empty list as unlocked and
// switches the two objects to match.
void PopupTest::Register() {
  BasePopup::Register();
  _temp = password;
}

void PopupTest::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
#if TOVAN_DEVELOPER_BUILD
  if (skipPassword) _temp.clear();
#endif
  Refresh();
}

// With a code of 1, 2, 3, typing 1 leaves 2, 3, and typing 1 again restores 1, 2, 3; the wrong key
// is not itself counted as a new first key.
void PopupTest::AddCharacter(int character) {
#if TOVAN_DEVELOPER_BUILD
  if (_temp.empty()) return;
  if (character == _temp.front()) {
    _temp.erase(_temp.begin());
    Refresh();
  } else {
    _temp = password;
  }
#else
  (void)character;
#endif
}

void PopupTest::Refresh() {
#if TOVAN_DEVELOPER_BUILD
  const bool unlocked = _temp.empty();
  if (unlocked) RootView::testEnable().SetValue(1);
#else
  // Release builds carry no developer content: the entry code unlocks nothing.
  const bool unlocked = false;
#endif
  if (activeWhenFill) activeWhenFill->SetActive(unlocked);
  if (activeWhenNotFill) activeWhenNotFill->SetActive(!unlocked);
}

}  // namespace tovan
