// PopupPackItem: one pack of the pack popup: a shop item view that gives its products to reward views and animates
// in when its popup shows it.
#pragma once

#include <functional>
#include <vector>

#include "economy/shop/ShopItemView.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class RewardView;
class RxAnimator;

class PopupPackItem : public ShopItemView {
 public:
  TOVAN_TYPE(PopupPackItem, ShopItemView)

  engine::Ref<engine::ui::Button> btnClose;
  std::vector<engine::Ref<RxAnimator>> animators;
  std::vector<engine::Ref<RewardView>> rewardViews;
  /// Run by btnClose; the pack popup adds its own close.
  std::function<void()> OnCloseAction;

  const std::vector<engine::Ref<RxAnimator>>& Animators() const { return animators; }
  /// Counts the show for the launch, shows itself and plays its animators in.
  void Show();
  /// Plays its animators out while shown.
  void Close();
  void UpdateView() override;

 protected:
  void OnKernelLoaded() override;
};

}  // namespace tovan
