// PopupShowReward: showing the product, the appear variants and the claim.
#include "economy/rewards/PopupShowReward.h"

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "binding/states/IndexBindingFlagState.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/ProductBinding.h"
#include "economy/rewards/RewardView.h"
#include "economy/rewards/StandaloneAdsButtonView.h"
#include "platform/core/Log.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Presents one product and drives its claim. SetData stores the request, works out the multiplied
// product and starts the appear animations; a button press, an ad reward or an instant-claim flag
// then leads to Claim. Claim puts the chosen product into the trade and hands over to the base's
// RunClaim, which does the paying, granting and closing. The opened bindings are reset on show and
// switched at the claim.
void PopupShowReward::OnKernelLoaded() {
  PopupShowRewardBase::OnKernelLoaded();
  if (!adsRewardButton) return;
  engine::Ref<PopupShowReward> self(this);
  BaseAction<> onReward;
  onReward.Add([self] {
    if (self) self->ClaimByAds();
  });
  adsRewardButton->SetAction(std::move(onReward));
}

void PopupShowReward::SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) {
  // The base step has to come first: it stores the request and clears the claim-started flag,
  // without which BeginClaim would refuse the instant claim further down.
  PopupShowRewardBase::SetData(input, std::move(actionAfterClaim));
  std::optional<Product> first = input.trade ? input.trade->Product() : std::nullopt;
  if (!first) {
    engine::Debug::LogError("tovan : a reward popup was given a request without a product", this);
    return;
  }
  if (adsRewardButton) adsRewardButton->SetAdsLog(first->quantity, first->amount, input.log);
  // Set before any claim can start, because Claim(true) reads this field instead of computing the
  // product again.
  _multipleProduct = first->Multiple(input.multipleByAds);
  if (productView) productView->SetData(*first, false);
  if (productByAdsView) productByAdsView->SetData(_multipleProduct, false);
  for (const auto& binding : productBindings) {
    if (binding) binding->OnChanged(*first);
  }
  for (const auto& binding : rewardTypeStateBindings) {
    if (binding) binding->OnChanged(static_cast<int>(input.rewardTypeFlag));
  }
  TovanExtensions::OnChanged(instantClaimBindings, input.Has(RewardTypeFlag::ClaimInstantInPopup));
  // The claim only starts here; the grant follows delayToClaim seconds later on a timer, so the
  // appear animations below are still set up and played.
  if (input.Has(RewardTypeFlag::ClaimInstantInPopup)) Claim(false);
  for (const auto& animator : appearAnimations) {
    if (animator) animator->ResetAnimation(false);
  }
  for (const auto& animator : animatorByParameter) {
    if (animator) animator->SetAtIn(false);
  }
  // Variant 0 plays the appear animations straight away and variant 1 plays them after
  // animatorByParameter. Another value, such as 2, starts none here.
  if (input.parameter == 0) {
    AnimIn();
    return;
  }
  if (input.parameter != 1) return;
  engine::Ref<PopupShowReward> self(this);
  for (const auto& animator : animatorByParameter) {
    // The appear animations hang on each animator's completion, so for variant 1 a list with no
    // set entries never starts them.
    if (!animator) continue;
    animator->SetIndex(input.parameter2);
    Disposer().Add(animator->IO_AnimatorIn().Subscribe([](const rx::Unit&) {}, nullptr,
                                                       [self] {
                                                         if (self) self->AnimIn();
                                                       }));
  }
}

void PopupShowReward::Claim(bool byAds) {
  // Must stay first: besides refusing a repeated claim, it refuses a missing request or trade,
  // which the next lines dereference unchecked.
  if (!BeginClaim()) return;
  const std::shared_ptr<Trade>& trade = Input()->trade;
  std::optional<Product> first = trade->Product();
  if (!first) return;
  // With a first product of 10 and a multiplier of 3, an ad claim grants 30 and a normal one 10.
  const Product product = byAds ? _multipleProduct : *first;
  TovanExtensions::OnChanged(bindingFinalRewardAmount, product.amount);
  TovanExtensions::OnChanged(toggleOpened, true);
  TovanExtensions::OnChanged(toggleOpenedByParameter, Input()->parameter);
  // A trade already claimed (a subscription reward) keeps its products: it is only shown.
  if (!trade->Claimed()) trade->OverrideProduct({product});
  // Runs after the override because the delayed grant claims whatever products the trade holds by
  // then.
  RunClaim(byAds, delayToClaim, delayToClose, animatorBeforeClaim);
}

void PopupShowReward::AnimIn() {
  for (const auto& animator : appearAnimations) {
    if (animator) animator->Animator_In();
  }
}

void PopupShowReward::OnShowHandler(WhenPopupClose whenPopupClosed) {
  PopupShowRewardBase::OnShowHandler(whenPopupClosed);
  TovanExtensions::OnChanged(toggleOpened, false);
  // -1 stands for unopened because 0 is itself a valid request parameter.
  TovanExtensions::OnChanged(toggleOpenedByParameter, -1);
}

void PopupShowReward::CloseHandler() {
  PopupShowRewardBase::CloseHandler();
  // Variant 0 never played these animators in, so there is nothing to turn back.
  if (!Input() || Input()->parameter <= 0) return;
  for (const auto& animator : animatorByParameter) {
    if (animator) animator->SetToggle(false);
  }
}

}  // namespace tovan
