// DependencyPopupWinMiniMode: the mini-mode win popup's reward: each show grants the reward of the day's win count,
// shows it and counts the win.
#pragma once

#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {
class RewardView;
}

namespace Mobrix {

class DependencyPopupWinMiniMode : public tovan::BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyPopupWinMiniMode, tovan::BasePopupDependency)

  /// Optional: shows the product granted.
  engine::Ref<tovan::RewardView> rewardView;

  /// Grants the first product of the reward list of the day's win count (the last list past the end), saved at
  /// once, shows it and raises the count.
  void OnShow() override;
};

}  // namespace Mobrix
