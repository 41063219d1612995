// ScreenRoot: the top of the user interface: the canvas, the screens, the popup manager and the dialog host. So far
// it holds the popup manager, which its set-up registers; screens, the loading flow, transitions, the bus
// subscriptions of the set-up and the reward display come with the interface work.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class PopupManager;

class ScreenRoot : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ScreenRoot, BaseFrameworkView)

  engine::Ref<tovan::PopupManager> popupManager;

  /// Called once by the application root during its creation: the popup manager registers at once.
  void Setup();
};

}  // namespace tovan
