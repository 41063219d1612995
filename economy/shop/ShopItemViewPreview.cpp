// ShopItemViewPreview: the close after a purchase.
#include "economy/shop/ShopItemViewPreview.h"

#include <stdexcept>
#include <string>

#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Runs the base success step, then acts on `afterBought`: it either leaves the popup open or asks
// the popup manager to close the current one.
void ShopItemViewPreview::OnSuccessful() {
  ShopItemView::OnSuccessful();
  switch (afterBought) {
    case AfterBought::None:
      return;
    case AfterBought::CloseCurrentPopup:
      if (tovan::ScreenRoot* screens = ScreenRoot(); screens && screens->popupManager)
        std::ignore = screens->popupManager->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {});
      return;
  }
  // Both enum values return above, so a stored 2 ends here.
  throw std::out_of_range("AfterBought " + std::to_string(static_cast<int>(afterBought)));
}

}  // namespace tovan
