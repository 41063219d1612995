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
  // Ended by the popup's close, not by its deactivation: the show handler runs before the popup manager activates
  // the popup, so waiting for the next deactivation would end at once.
  engine::Ref<BasePopup> shown(&popup);
  rx::Observable<engine::Ref<BasePopup>> closed = SubjectController::OnPopupClosed().AsObservable().First(
      [shown](const engine::Ref<BasePopup>& closing) { return closing.Get() == shown.Get(); });
  std::ignore =
      SubjectController::GlobalError()
          .AsObservable()
          .Where([](const int& error) { return error == kPlayFabNameTaken; })
          .TakeUntil(closed)
          .TakeUntilDestroy(&popup)
          .Subscribe([shown](const int&) {
            tovan::ScreenRoot* root = BaseFrameworkView::ScreenRoot();
            if (!shown || !root || !root->dialogController || !root->popupManager) return;
            if (root->dialogController->AnyDialogShow() || root->popupManager->GetCurrentPopup() != shown.Get()) return;
            root->dialogController->ShowMessage("Name not available", nullptr, nullptr);
          });
}

}  // namespace tovan
