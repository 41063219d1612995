// PopupLocationItemToggle: hides a screen's (or a lower popup's) counter while a popup above shows its own counter of
// the same name, so one gold or gem counter is on display at a time.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "widgets/screen/LocationEnum.h"

namespace tovan {

class BasePopup;

class PopupLocationItemToggle : public BaseFrameworkView {
 public:
  TOVAN_TYPE(PopupLocationItemToggle, BaseFrameworkView)

  /// Follow the popups at all.
  bool turnOffForDuplicate = false;
  LocationEnum location = LocationEnum::Gold;
  /// Compare with the topmost popup only.
  bool popupLevel2 = false;
  /// The popup that owns this counter, when any.
  engine::Ref<BasePopup> thisPopup;

  /// Shows or hides the object by the popups on display.
  void Evaluate();

 protected:
  void OnKernelLoaded() override;
};

}  // namespace tovan
