// DialogController: registration of the scene's dialogs, the blocker, close-all and the animated close.
#include "ui/dialogs/DialogController.h"

#include <memory>
#include <utility>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/SceneObjectExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rx/Operators.h"
#include "ui/dialogs/DialogAddCurrency.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/DialogReward.h"

namespace tovan {

// Keeps the scene's dialogs by type and tracks which one is current. Register collects and
// detaches them; a dialog's own Show then calls back into CloseAll and OnShow. A dialog leaves
// either by its own Close, which reports through OnItemClose, or through DismissCurrent when the
// host ends it. Both paths record the last dialog before clearing the current one, because
// ReopenLastDialog depends on it. Reward and message requests find their dialog by type and hand
// it the trade or the text.
void DialogController::Register() {
  DialogParent::Register();
  CloseAll();
  gameObject()->SetActive(true);
  if (!dialogContainer) return;
  for (BaseDialog* dialog : dialogContainer->GetComponentsInChildren<BaseDialog>(true)) {
    // The key is the dialog's run-time type, so a derived dialog is not found under its base type.
    // Resolve's static_cast relies on this exact match.
    const engine::Type* type = &dialog->GetType();
    if (!_screenContainer.emplace(type, dialog).second) {
      // One dialog per type: a second one would never be found, so it is left out rather than ending the set-up.
      engine::Debug::LogError("tovan : a second dialog " + type->Name() + " under the dialog container is ignored",
                              dialog->gameObject());
      TovanExtensions::Release(dialog->transform(), true);
      continue;
    }
    dialog->CheckRegister();
    TovanExtensions::Release(dialog->transform(), true);
  }
}

void DialogController::OnShow(bool showBlockUi) {
  SetBusy(true);
  // The blocker object goes active even when showBlockUi is false; that flag only reaches the
  // toggles.
  SetBlockUi(true);
  TovanExtensions::OnChanged(blockUiToggle, showBlockUi);
  _anyDialogShow = true;
}

void DialogController::OnItemClose() {
  CheckStopInput();
  SetBlockUi(false);
  if (BaseDialog* current = CurrentDialog()) SetLastDialog(current);
  SetCurrentDialog(nullptr);
  _anyDialogShow = false;
}

// Ends the current dialog without calling its Close, so there is no close sound and no
// OnItemClose. For that reason the bus notices and the time scale are handled here. The blocker,
// the busy state and _anyDialogShow are left alone, and the caller must settle them.
void DialogController::DismissCurrent() {
  BaseDialog* current = CurrentDialog();
  if (!current) return;
  SetLastDialog(current);
  current->CloseHandler();
  TovanExtensions::Release(current->transform(), true);
  current->RestoreTimeScale();
  SetCurrentDialog(nullptr);
}

void DialogController::CloseAll() {
  // Comes before the base close-all so that the current dialog still sends its notices and is
  // remembered as the last one. Without a current dialog this does nothing, and the resets below
  // still run.
  DismissCurrent();
  DialogParent::CloseAll();
  SetCurrentDialog(nullptr);
  SetBlockUi(false);
  _anyDialogShow = false;
  CheckStopInput();
}

// Whether there is a dialog to close is decided at the call, but its animations start only when
// the result is subscribed to. Another dialog may become current in between or while they play, so
// the callback compares again before it dismisses anything.
std::optional<rx::Observable<rx::Unit>> DialogController::CloseCurrentAsObservable(bool deactivate) {
  engine::Ref<BaseDialog> dialog = CurrentDialog();
  if (!dialog) return std::nullopt;
  engine::Ref<DialogController> self(this);
  return rx::Observable<rx::Unit>::Create([self, dialog, deactivate](const rx::Observer<rx::Unit>& down) {
    if (!self || !dialog) {
      down.OnCompleted();
      return rx::Disposable();
    }
    auto closed = std::make_shared<bool>(false);
    return dialog->CloseAsObservable().Subscribe(
        [self, dialog, deactivate, closed, down](const rx::Unit&) {
          // Once, and only for the dialog that was current when the close began.
          if (*closed || !self || self->CurrentDialog() != dialog.Get()) return;
          *closed = true;
          self->DismissCurrent();
          self->DialogParent::CloseAll();
          if (deactivate) {
            self->SetBlockUi(false);
            self->_anyDialogShow = false;
            self->CheckStopInput();
          }
          // Sent after the dismissal, so a subscriber can show the next dialog from its handler
          // without that one being closed along with the old; ShowAddCurrency does this.
          down.OnNext(rx::Unit{});
        },
        [down](std::exception_ptr error) { down.OnError(error); }, [down] { down.OnCompleted(); });
  });
}

void DialogController::ReopenLastDialog() {
  // In this host the last dialog is the latest one to leave as current; an override that closes
  // itself is not recorded.
  if (BaseDialog* last = LastDialog()) last->Show();
}

void DialogController::SetBlockUi(bool active) {
  if (blockUi) blockUi->gameObject()->SetActive(active);
}

void DialogController::ShowOneButtonMessage(const std::string& message, std::function<void()> onClickOk,
                                            std::string buttonText) {
  if (DialogMessage* dialog = Resolve<DialogMessage>()) dialog->Show(message, std::move(onClickOk), buttonText);
}

void DialogController::ShowReward(const tovan::Product& product, bool /*doubled*/) {
  // Built as already spent, so the dialog's Grant only has to claim it, without the Spend that
  // DialogAdBreak calls on its own trade.
  if (!ShowReward(std::make_shared<Trade>(std::vector<tovan::Product>{}, product, std::nullopt, std::nullopt,
                                          /*claimed=*/false, /*spent=*/true))) {
    engine::Debug::LogError("tovan : ShowReward: no dialog to show the reward in", gameObject());
  }
}

bool DialogController::ShowReward(std::shared_ptr<Trade> trade) {
  std::optional<tovan::Product> product = trade ? trade->Product() : std::nullopt;
  if (!product) return false;
  // HasKey is asked first because Resolve logs an error for a type that is not registered, and a
  // scene without this dialog is an accepted case here. Fifty gold then falls through to the
  // reward dialog below.
  const bool currency = HasKey<DialogAddCurrency>() && Resolve<DialogAddCurrency>();
  if (currency && (product->quantity == Quantity::Diamond || product->quantity == Quantity::Gold)) {
    ShowAddCurrency(std::move(trade));
    return true;
  }
  if (!HasKey<DialogReward>()) return false;
  DialogReward* reward = Resolve<DialogReward>();
  if (!reward) return false;
  reward->ShowTrade(std::move(trade));
  return true;
}

void DialogController::ShowAddCurrency(const tovan::Product& product) {
  ShowAddCurrency(std::make_shared<Trade>(std::vector<tovan::Product>{}, product, std::nullopt, std::nullopt,
                                          /*claimed=*/false, /*spent=*/true));
}

void DialogController::ShowAddCurrency(std::shared_ptr<Trade> trade) {
  engine::Ref<DialogController> self(this);
  // Holds the trade while the old dialog animates out, and looks the currency dialog up only when
  // it runs.
  auto show = [self, trade] {
    DialogAddCurrency* dialog =
        self && self->HasKey<DialogAddCurrency>() ? self->Resolve<DialogAddCurrency>() : nullptr;
    if (dialog) dialog->ShowTrade(trade);
  };
  // Passing false keeps the blocker and the busy state in place between the two dialogs, so
  // neither drops out for a moment.
  std::optional<rx::Observable<rx::Unit>> closing = CloseCurrentAsObservable(false);
  if (!closing) return show();
  Disposer().Add(closing->Subscribe([show](const rx::Unit&) { show(); }));
}

void DialogController::ShowMessage(const std::string& message, std::function<void()> onClickYes,
                                   std::function<void()> onClickNo) {
  if (DialogMessage* dialog = Resolve<DialogMessage>())
    dialog->Show(message, std::move(onClickYes), std::move(onClickNo));
}

}  // namespace tovan
