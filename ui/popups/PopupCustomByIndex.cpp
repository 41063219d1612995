// PopupCustomByIndex: the parameter forwarding.
#include "ui/popups/PopupCustomByIndex.h"

#include "common/extensions/TimingExtensions.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

// The base gets the parameter first; then its intValue goes to the bindings, which are not
// notified without a parameter.
void PopupCustomByIndex::SetParameter(const std::optional<CustomParameter>& parameter) {
  BasePopup::SetParameter(parameter);
  if (parameter) TovanExtensions::OnChanged(bindings, parameter->intValue);
}

}  // namespace tovan
