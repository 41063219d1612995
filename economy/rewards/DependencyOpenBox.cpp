// DependencyOpenBox: paying for the box, the opening animation, the claim and the close.
#include "economy/rewards/DependencyOpenBox.h"

#include <utility>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/RewardView.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"
#include "platform/rx/Operators.h"

namespace tovan {

void DependencyOpenBox::OnKernelLoaded() {
  BasePopupDependency::OnKernelLoaded();
  if (productView && !product.empty()) productView->SetData(product.front(), false);
  if (productByAdsView && !productByAds.empty()) productByAdsView->SetData(productByAds.front(), false);
  if (!claimButton) return;
  engine::Ref<DependencyOpenBox> self(this);
  claimButton->onClick().AddListener([self] {
    if (!self) return;
    ShortHand::PlaySound(self->soundClick);
    self->Claim(false);
  });
}

void DependencyOpenBox::OnShow() {
  _opening = false;
  TovanExtensions::OnChanged(toggleOpened, false);
}

bool DependencyOpenBox::IsAffordable() const {
  ReactivePlayerData& player = PlayerData();
  for (const Product& spend : price) {
    if (spend.amount < 0 && !player.IsAffordable(spend.ReverseQuantity())) return false;
  }
  return true;
}

void DependencyOpenBox::Claim(bool byAds) {
  // One opening per show: a second press while the box opens must not pay again.
  if (_opening) return;
  // Tested before paying: a claim of the price alone would take the balance below zero.
  if (!IsAffordable()) {
    engine::Debug::LogError("tovan : DependencyOpenBox: the box's price is not affordable", this);
    return;
  }
  _opening = true;
  std::vector<Product> contents = byAds ? productByAds : product;
  PlayerData().Claim(price);
  TovanExtensions::OnChanged(toggleOpened, true);
  // Real time: a box popup that stops game time must still hand over what was paid for.
  TovanExtensions::TimerUnscale(
      delayToClaim,
      [contents = std::move(contents)] {
        ReactivePlayerData& player = PlayerData();
        player.Claim(contents);
        player.Save();
      },
      *this);
  std::vector<rx::Observable<rx::Unit>> opening;
  for (const auto& animator : animatorBeforeClaim) {
    if (animator) opening.push_back(animator->IO_AnimatorIn());
  }
  engine::Ref<DependencyOpenBox> self(this);
  Disposer().Add(rx::WhenAll(std::move(opening)).Subscribe([self](const rx::Unit&) {
    if (!self) return;
    TovanExtensions::TimerUnscale(
        self->delayToClose,
        [self] {
          if (self && self->ParentPopup()) self->ParentPopup()->Close();
        },
        *self);
  }));
}

}  // namespace tovan
