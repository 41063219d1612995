// PopupReceiveReward: a popup that claims the products it is given at once and shows each as claimed, closing itself
// after a while when set to.
#pragma once

#include <vector>

#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class RewardView;

class PopupReceiveReward : public BasePopup {
 public:
  TOVAN_TYPE(PopupReceiveReward, BasePopup)

  /// One per product, in order; products past the last view are claimed but not shown.
  std::vector<engine::Ref<RewardView>> rewards;
  /// Seconds of game time before the popup closes itself; 0 or less stays open.
  float timeClose = 0.0f;

  /// Claims each product into the player record and shows what the claim handed back.
  void SetReward(const std::vector<Product>& products);
};

}  // namespace tovan
