// PopupTest: the developer popup: its content shows once the entry code has been typed, in developer builds only.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

/// The developer popup: its content shows once the entry code has been typed (developer builds only).
class PopupTest : public BasePopup {
 public:
  TOVAN_TYPE(PopupTest, BasePopup)

  bool skipPassword = false;
  /// The entry code, one int per key.
  std::vector<int> password;
  engine::Ref<engine::GameObject> activeWhenFill;
  engine::Ref<engine::GameObject> activeWhenNotFill;

  /// One key: the next key of the code moves on, any other restarts the entry.
  void AddCharacter(int character);
  /// The part of the code still to type.
  const std::vector<int>& Remaining() const { return _temp; }

  /// After the base show handler: the code may be skipped, and the content follows it.
  void OnShowHandler(WhenPopupClose whenPopupClosed) override;

 protected:
  void Register() override;

 private:
  /// Shows the content (and switches the developer flag on) once the code is complete.
  void Refresh();

  std::vector<int> _temp;
};

}  // namespace tovan
