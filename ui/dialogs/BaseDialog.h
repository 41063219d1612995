// BaseDialog: the dialog base: a scene object the dialog controller shows and closes; it publishes itself on the
// bus's OnDialogClosed subject when it closes. Animations and the toggle links come with the dialog work.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class BaseDialog : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseDialog, BaseFrameworkView)

  /// While this dialog is current the game takes no input.
  bool stopInput = true;

  bool IsShowing() const;
  /// The object becomes active and the dialog is the controller's current one.
  virtual void Show();
  /// The object becomes inactive; publishes OnDialogClosed.
  virtual void Close();
};

}  // namespace tovan
