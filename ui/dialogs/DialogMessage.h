// DialogMessage: the two-button message dialog: a text, and what yes and no do.
#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class DialogMessage : public BaseDialog {
 public:
  TOVAN_TYPE(DialogMessage, BaseDialog)

  using BaseDialog::Show;
  void Show(std::string text, std::function<void()> yes, std::function<void()> no);
  const std::string& Text() const { return _text; }
  /// The buttons: each closes the dialog, then runs its action.
  void Yes() { Answer(_yes); }
  void No() { Answer(_no); }

 private:
  void Answer(std::function<void()>& action);

  std::string _text;
  std::function<void()> _yes;
  std::function<void()> _no;
};

}  // namespace tovan
