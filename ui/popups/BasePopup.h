// BasePopup: the popup base: a scene object the popup manager shows on a level and hides again; closing runs the
// action set for that close. The dependencies, animations and reopen rules come with the popup work.
#pragma once

#include <functional>
#include <optional>

#include "common/grid/CustomParameter.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/EnumTable.h"

namespace tovan {

/// What closing a popup reopens.
TOVAN_ENUM(WhenPopupClose, int, Close = 0, OpenLastDialog = 1, OpenLastPopup = 2)

class BasePopup : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BasePopup, BaseFrameworkView)

  /// Run once when the popup next closes.
  void SetActionWhenClose(std::function<void()> onClose) { _onClose = std::move(onClose); }
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  WhenPopupClose WhenClose() const { return _whenClose; }
  void SetWhenClose(WhenPopupClose whenClose) { _whenClose = whenClose; }
  virtual void SetParameter(const std::optional<CustomParameter>& /*parameter*/) {}
  /// Shown: the object is active.
  bool IsShowing() const;
  /// The object becomes active; nothing else in the base.
  virtual void Show();
  /// The object becomes inactive and the close action (when set) runs once.
  virtual void Close();

 private:
  std::function<void()> _onClose;
  int _level = 0;
  WhenPopupClose _whenClose = WhenPopupClose::Close;
};

}  // namespace tovan
