// PopupCustomByIndex: a popup that forwards its show parameter's first int to extra bindings.
#pragma once

#include <optional>

#include "ui/popups/BasePopup.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

/// Forwards its show parameter's first int to extra bindings.
class PopupCustomByIndex : public BasePopup {
 public:
  TOVAN_TYPE(PopupCustomByIndex, BasePopup)

  IndexBindingList bindings;

  void SetParameter(const std::optional<CustomParameter>& parameter) override;
};

}  // namespace tovan
