// PopupRateUs: the rate-us popup: the stars start at a preset whenever it is enabled, and an end-of-level button may
// take its close button over until the next show or close.
#pragma once

#include <functional>

#include "platform/rx/ReactiveProperty.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupRateUs : public BasePopup {
 public:
  TOVAN_TYPE(PopupRateUs, BasePopup)

  /// The stars chosen.
  rx::IntReactiveProperty star{5};
  /// The stars preset whenever the popup is enabled.
  int starOnEnable = 5;

  /// The close button runs `action` instead of closing, until the next show or close.
  void OverrideClose(std::function<void()> action) { _overrideActionWhenClose = std::move(action); }
  bool HasCloseOverride() const { return static_cast<bool>(_overrideActionWhenClose); }

  /// The take-over when one is set, else the base close button.
  void HandlerCloseClick() override {
    if (_overrideActionWhenClose) {
      _overrideActionWhenClose();
      return;
    }
    BasePopup::HandlerCloseClick();
  }
  /// A take-over belongs to one show: the buttons set it right after showing the popup.
  void OnShowHandler(WhenPopupClose whenPopupClosed) override {
    BasePopup::OnShowHandler(whenPopupClosed);
    _overrideActionWhenClose = nullptr;
  }
  void CloseHandler() override {
    BasePopup::CloseHandler();
    _overrideActionWhenClose = nullptr;
  }

 protected:
  void OnEnable() override {
    BasePopup::OnEnable();
    star.SetValue(starOnEnable);
  }

 private:
  std::function<void()> _overrideActionWhenClose;
};

}  // namespace tovan
