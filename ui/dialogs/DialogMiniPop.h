// DialogMiniPop: small transient pops (a tip, a short notice): the dialog shows the one item of the key asked for,
// which plays its animators and closes the dialogs again after its time.
#pragma once

#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class BaseRxAnimator;
class BindingToStringTextChange;
class IndexBindingScript;
class ToggleScript;

class DialogMiniPopItem : public BaseFrameworkView {
 public:
  TOVAN_TYPE(DialogMiniPopItem, BaseFrameworkView)

  /// The pop's key (a MiniPopEnum value).
  int key = 0;
  bool showBlockUI = true;
  std::vector<engine::Ref<BaseRxAnimator>> animators;
  std::vector<engine::Ref<ToggleScript>> toggles;
  std::vector<engine::Ref<IndexBindingScript>> indexBindings;
  engine::Ref<BindingToStringTextChange> textChange;
  /// Seconds of game time after which the dialogs close; 0 or less keeps the pop up.
  float deactiveAfter = 1.0f;
  bool setToggleTrueOnShow = false;

  /// Plays the animators in, tells the toggles when asked, and schedules the close of this show.
  void Show();
  /// Each passes the value on and gives the item back, so calls chain.
  DialogMiniPopItem& SetToggle(bool value);
  DialogMiniPopItem& SetIndex(int value);
  DialogMiniPopItem& SetString(const std::string& value);
  std::string GetName() const override;

 protected:
  /// The show is over: its close must not cut short whatever the dialogs show next.
  void OnDisable() override;

 private:
  rx::Disposable _closeTimer;
};

class DialogMiniPop : public BaseDialog {
 public:
  TOVAN_TYPE(DialogMiniPop, BaseDialog)

  std::vector<engine::Ref<DialogMiniPopItem>> items;
  /// Editor aid.
  int testShow = 0;

  /// Shows the dialog with the first item of `key`; without one it logs "err not found popup", shows the dialog
  /// empty and gives none.
  DialogMiniPopItem* ShowMiniPop(int popKey);
  void TestShowPopup(int popKey) { ShowMiniPop(popKey); }

 protected:
  /// Every item starts hidden.
  void Register() override;

 private:
  void HideItems();
};

}  // namespace tovan
