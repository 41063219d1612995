// IndexBindingCurrent: shows one of three looks, not available, available or current, through three lists of
// toggles, as a skin in a list that can be bought, chosen or is in use.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "widgets/bindable/BaseBindingAction.h"

namespace tovan {

enum class BindingCurrentEnum { NotAvailable = 0, Available = 1, Current = 2 };

class IndexBindingCurrent : public BaseBindingAction {
 public:
  TOVAN_TYPE(IndexBindingCurrent, BaseBindingAction)

  /// The current entry also shows the available look.
  bool currentAsAvailable = false;
  ToggleList toggleNotAvailable;
  ToggleList toggleAvailable;
  ToggleList toggleCurrent;

  void OnShow(bool /*overwritten*/) override {}
  /// An out-of-range error naming "state" for a state outside the list.
  void OnChanged(BindingCurrentEnum state);
};

}  // namespace tovan
