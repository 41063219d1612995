// DialogNavigate and DialogOutOfMove: the navigation dialog, whose bindings choose what it shows by the key asked
// for, and the plain out-of-moves dialog.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class IndexBindingScript;

class DialogNavigate : public BaseDialog {
 public:
  TOVAN_TYPE(DialogNavigate, BaseDialog)

  std::vector<engine::Ref<IndexBindingScript>> bindings;

  /// Shows the dialog and gives `keyEnum` (a NavigateDialogEnum value) to the bindings.
  DialogNavigate& ShowNavigate(int keyEnum);
};

class DialogOutOfMove : public BaseDialog {
 public:
  TOVAN_TYPE(DialogOutOfMove, BaseDialog)
};

}  // namespace tovan
