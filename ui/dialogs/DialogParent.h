// DialogParent: the base of dialog hosts: at most one current dialog, the last one closed or replaced, a one-shot
// override request, and the busy flag that refuses board input while a dialog blocks it.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace engine {
class Transform;
}

namespace tovan {

class BaseDialog;

class DialogParent : public BaseFrameworkView {
 public:
  TOVAN_TYPE(DialogParent, BaseFrameworkView)

  /// The next dialog shown is an override (on top of the current one, leaving the host alone); taken by that show.
  bool ShowOverride() const { return _showOverride; }
  void SetShowOverride(bool value) { _showOverride = value; }
  /// Set when a dialog shows; cleared 0.2 s of game time after a close when no dialog is current by then.
  bool Busy() const { return _busy; }
  BaseDialog* CurrentDialog() const { return _currentDialog.Get(); }
  /// The dialog most recently closed or replaced.
  BaseDialog* LastDialog() const { return _lastDialog.Get(); }
  /// Busy, and no dialog is current or the current one stops input.
  bool IsBusy() const;

  /// The dialogs under the host, loaded on first use.
  const std::vector<engine::Ref<BaseDialog>>& AllPopups();

  /// Where shown dialogs are placed.
  virtual engine::Transform* Container() = 0;
  /// Hides every listed dialog.
  virtual void CloseAll();
  /// A dialog closed itself: starts the stop-input check.
  virtual void OnItemClose();
  /// A dialog shows: busy.
  virtual void OnShow(bool showBlockUi);

  void SetCurrentDialog(BaseDialog* dialog) { _currentDialog = dialog; }
  void SetLastDialog(BaseDialog* dialog) { _lastDialog = dialog; }

 protected:
  void Start() override;
  void SetBusy(bool value) { _busy = value; }
  /// Busy ends 0.2 s of game time from now unless a dialog is current then.
  void CheckStopInput();
  /// Every dialog under the host, inactive ones too, with the host as their parent.
  void LoadDialogs();

 private:
  bool _showOverride = false;
  std::vector<engine::Ref<BaseDialog>> _allPopups;
  bool _loaded = false;
  bool _busy = false;
  engine::Ref<BaseDialog> _currentDialog;
  engine::Ref<BaseDialog> _lastDialog;
};

}  // namespace tovan
