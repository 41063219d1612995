// InAppShopItemView: the buy button of the no-ads item (key 0): once bought, ads are off.
#pragma once

#include "services/purchases/BaseInAppView.h"

namespace tovan {

class InAppShopItemView : public BaseInAppView {
 public:
  TOVAN_TYPE(InAppShopItemView, BaseInAppView)

 protected:
  void Claim() override;
};

}  // namespace tovan
