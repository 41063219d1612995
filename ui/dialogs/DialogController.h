// DialogController: the dialog host the screen root holds: one registered dialog per type, kept detached and
// hidden until shown under its container, with a full-screen blocker behind the current dialog.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kernel/shop/Trade.h"
#include "model/Product.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogParent.h"

namespace tovan {

class ToggleScript;

class DialogController : public DialogParent {
 public:
  TOVAN_TYPE(DialogController, DialogParent)

  /// Where dialogs live in the scene and are shown.
  engine::Ref<engine::Transform> dialogContainer;
  /// The input blocker behind the dialog.
  engine::Ref<engine::Transform> blockUi;
  /// Told whether the shown dialog wants the blocker.
  std::vector<engine::Ref<ToggleScript>> blockUiToggle;

  /// True from a show until the close.
  bool AnyDialogShow() const { return _anyDialogShow; }

  /// Whether a dialog of exactly type T is registered.
  template <class T>
  bool HasKey() const {
    return _screenContainer.contains(&engine::Type::Of<T>());
  }
  /// The registered dialog of type T; a type without one is logged and gives none.
  template <class T>
  T* Resolve() {
    CheckRegister();
    auto found = _screenContainer.find(&engine::Type::Of<T>());
    if (found == _screenContainer.end() || !found->second) {
      engine::Debug::LogError("tovan : no dialog " + engine::Type::Of<T>().Name() + " under the dialog controller",
                              gameObject());
      return nullptr;
    }
    return static_cast<T*>(found->second.Get());
  }

  /// None without a current dialog; else, once subscribed, the current dialog's out animations, then its close:
  /// it becomes the last dialog and is hidden. With `deactivate` the blocker goes and busy ends 0.2 s later; without,
  /// both stay for a dialog that follows at once.
  std::optional<rx::Observable<rx::Unit>> CloseCurrentAsObservable(bool deactivate);
  /// Shows the last dialog again; nothing when there is none.
  void ReopenLastDialog();
  /// The message dialog with one button labelled "OK" that only closes it. Every form logs and shows nothing when
  /// the scene has no message dialog.
  void ShowMessage(const std::string& message) { ShowMessage(message, nullptr, std::string("OK")); }
  /// One button labelled "OK" that closes the dialog, then runs `onClickOk`.
  void ShowMessage(const std::string& message, std::function<void()> onClickOk) {
    ShowMessage(message, std::move(onClickOk), std::string("OK"));
  }
  /// One button labelled `buttonText` (a null pointer is the two-button form's "no action").
  template <class Label>
  requires std::convertible_to<const Label&, std::string> &&
      (!std::is_null_pointer_v<Label>)void ShowMessage(const std::string& message, std::function<void()> onClickOk,
                                                       const Label& buttonText) {
    ShowOneButtonMessage(message, std::move(onClickOk), std::string(buttonText));
  }
  /// The two-button form.
  void ShowMessage(const std::string& message, std::function<void()> onClickYes, std::function<void()> onClickNo);
  /// Diamonds, and gold while the currency dialog exists, go to the currency dialog, anything else to the reward
  /// dialog; either grants the product once. `doubled` is not read.
  void ShowReward(const tovan::Product& product, bool doubled);
  /// The same for a trade's first product; false, with nothing shown, when the scene has no dialog for it.
  bool ShowReward(std::shared_ptr<Trade> trade);
  /// The currency dialog with the trade, once the current dialog (when one shows) has played its way out.
  void ShowAddCurrency(std::shared_ptr<Trade> trade);
  void ShowAddCurrency(const tovan::Product& product);

  engine::Transform* Container() override { return dialogContainer.Get(); }
  void CloseAll() override;
  void OnItemClose() override;
  void OnShow(bool showBlockUi) override;

 protected:
  void Register() override;

 private:
  /// The current dialog leaves: it becomes the last dialog, tells the bus and is hidden and detached.
  void DismissCurrent();
  void SetBlockUi(bool active);
  void ShowOneButtonMessage(const std::string& message, std::function<void()> onClickOk, std::string buttonText);

  std::unordered_map<const engine::Type*, engine::Ref<BaseDialog>> _screenContainer;
  bool _anyDialogShow = false;
};

}  // namespace tovan
