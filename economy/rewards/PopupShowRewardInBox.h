// PopupShowRewardInBox: the reward box of the star and level-finish rewards; its parameter's int value picks the list
// its bindings show, and the rewards it is given are claimed at once and shown one per view.
#pragma once

#include <optional>
#include <vector>

#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class IndexBindingScript;
class RewardView;

class PopupShowRewardInBox : public BasePopup {
 public:
  TOVAN_TYPE(PopupShowRewardInBox, BasePopup)

  /// One per reward, in order; rewards past the last view are claimed but not shown.
  std::vector<engine::Ref<RewardView>> rewardViews;
  /// Receive the parameter's int value.
  std::vector<engine::Ref<IndexBindingScript>> bindingScripts;

  /// Claims every reward into the player record now, then shows each in its view, unclaimed.
  void SetRewards(const std::vector<Product>& rewards);
  /// The base step, then the parameter's int value to bindingScripts.
  void SetParameter(const std::optional<CustomParameter>& parameter) override;
  /// Nothing: the box closes through its popup.
  void SetClose() {}
};

}  // namespace tovan
