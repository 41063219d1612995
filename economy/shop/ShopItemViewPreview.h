// ShopItemViewPreview: a shop item view inside the preview popup; a purchase may close the popup.
#pragma once

#include "economy/shop/ShopItemView.h"

namespace tovan {

/// What a preview does after a purchase.
TOVAN_ENUM(AfterBought, int, None = 0, CloseCurrentPopup = 1)

class ShopItemViewPreview : public ShopItemView {
 public:
  TOVAN_TYPE(ShopItemViewPreview, ShopItemView)

  AfterBought afterBought = AfterBought::None;

  /// The base step, then the close of the topmost popup with CloseCurrentPopup; another value is a std::out_of_range.
  void OnSuccessful() override;
};

}  // namespace tovan
