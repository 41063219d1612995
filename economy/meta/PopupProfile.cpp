// PopupProfile: the name-taken report.
#include "economy/meta/PopupProfile.h"

#include <tuple>

#include "kernel/events/SubjectController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

namespace {
/// The game's GlobalError value for a display name another player holds.
constexpr int kPlayFabNameTaken = 0;
}  // namespace

void PopupProfile::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  ReportNameTakenWhileShown(*this);
}

void PopupProfile::ReportNameTakenWhileShown(BasePopup& popup) {
  std::ignore =
      SubjectController::GlobalError()
          .AsObservable()
          .Where([](const int& error) { return error == kPlayFabNameTaken; })
          .TakeUntilDisable(&popup)
          .Subscribe([self = engine::Ref<BasePopup>(&popup)](const int&) {
            tovan::ScreenRoot* root = BaseFrameworkView::ScreenRoot();
            if (!self || !root || !root->dialogController || !root->popupManager) return;
            if (root->dialogController->AnyDialogShow() || root->popupManager->GetCurrentPopup() != self.Get()) return;
            root->dialogController->ShowMessage("Name not available", nullptr, nullptr);
          });
}

}  // namespace tovan
