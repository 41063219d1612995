// DialogController: the dialog host with one current and one last dialog. The dialogs are its children, found when
// it registers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class DialogController : public BaseFrameworkView {
 public:
  TOVAN_TYPE(DialogController, BaseFrameworkView)

  template <class T>
  bool HasKey() const {
    return Resolve<T>() != nullptr;
  }
  /// The registered dialog of type T; none when there is none.
  template <class T>
  T* Resolve() const {
    for (const engine::Ref<BaseDialog>& dialog : _dialogs) {
      if (dialog && dialog->GetType() == engine::Type::Of<T>()) return static_cast<T*>(dialog.Get());
    }
    return nullptr;
  }
  /// A current dialog that stops input.
  bool IsBusy() const;
  bool AnyDialogShow() const;
  BaseDialog* Current() const { return _current.Get(); }
  BaseDialog* Last() const { return _last.Get(); }
  void CloseAll();
  /// Shows the two-button message dialog with that text and callbacks; nothing without one.
  void ShowMessage(const std::string& text, std::function<void()> yes, std::function<void()> no);

  /// Called by a dialog as it shows and closes.
  void SetCurrent(BaseDialog* dialog);
  void Forget(BaseDialog* dialog);

 protected:
  void Register() override;

 private:
  std::vector<engine::Ref<BaseDialog>> _dialogs;
  engine::Ref<BaseDialog> _current;
  engine::Ref<BaseDialog> _last;
};

}  // namespace tovan
