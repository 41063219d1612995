// PopupShowRewardBase: the claim button and the shared claim.
#include "economy/rewards/PopupShowRewardBase.h"

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "platform/core/Log.h"
#include "platform/rx/Operators.h"
#include "services/ads/AdsManager.h"

namespace tovan {

// Runs the claim that the reward popups share. A button press calls the virtual Claim; an override
// is expected to pass BeginClaim before RunClaim, which reads the stored request unchecked.
// RunClaim spends the price at once and then starts two separate paths: a timer leading to Grant,
// and the animations followed by a second timer leading to CloseAfterClaim. The delayed callbacks
// test their reference to the popup before using it.
void PopupShowRewardBase::OnKernelLoaded() {
  BasePopup::OnKernelLoaded();
  if (!claimButton) return;
  engine::Ref<PopupShowRewardBase> self(this);
  claimButton->onClick().AddListener([self] {
    if (self) self->Claim(false);
  });
}

bool PopupShowRewardBase::BeginClaim() {
  if (!_input || !_input->trade) {
    engine::Debug::LogError("tovan : a reward popup was asked to claim without a request", this);
    return false;
  }
  // Only SetData clears this flag, so a second press during the delay before the grant is refused
  // here and cannot spend or grant again.
  if (_claimStarted) return false;
  _claimStarted = true;
  return true;
}

void PopupShowRewardBase::RunClaim(bool byAds, float delayToClaim, float delayToClose,
                                   const std::vector<engine::Ref<BaseRxAnimator>>& animatorBeforeClaim) {
  std::shared_ptr<Trade> trade = _input->trade;
  // A trade paid elsewhere (a store purchase, a reward already taken) is not spent again.
  if (!trade->Spent()) trade->Spend();
  engine::Ref<PopupShowRewardBase> self(this);
  // The trade and the action are copied into the timer's callback, so a new request set during the
  // delay does not change what this claim grants or runs.
  std::function<void()> action = _action;
  TovanExtensions::TimerUnscale(
      delayToClaim,
      [self, trade, action] {
        if (self) self->Grant(trade, action);
      },
      *this);
  for (const auto& record : byAds ? _input->logWhenAdsClaim : _input->logWhenClaim) {
    if (record) record->Post(false);
  }
  std::vector<rx::Observable<rx::Unit>> playing;
  for (const auto& animator : animatorBeforeClaim) {
    if (animator) playing.push_back(animator->IO_AnimatorIn());
  }
  // This delay counts from the end of the animations, not from the press. With both delays at 1
  // and an animation of 0.5 seconds, the grant comes at 1 second and the close at 2.5.
  const float closeDelay = delayToClaim + delayToClose;
  // Copied now because the stored request may have been replaced by the time the popup closes.
  std::optional<Vorel::VorelLogShowInterstitial> logInterstitial = _input->logInterstitial;
  Disposer().Add(rx::WhenAll(std::move(playing))
                     .Subscribe([](const rx::Unit&) {}, nullptr,
                                [self, closeDelay, byAds, logInterstitial] {
                                  if (!self) return;
                                  TovanExtensions::TimerUnscale(
                                      closeDelay,
                                      [self, byAds, logInterstitial] {
                                        if (self) self->CloseAfterClaim(byAds, logInterstitial);
                                      },
                                      *self);
                                }));
}

void PopupShowRewardBase::Grant(const std::shared_ptr<Trade>& trade, const std::function<void()>& action) {
  // Never a grant without payment: an unpaid trade was refused (and logged) by its spend.
  if (trade->Spent()) trade->Claim();
  PlayerData().Save();
  DailyData().Save();
  // The test is on the trade's state, not on a claim made just above, so a trade that arrived
  // already claimed still runs the action.
  if (trade->Claimed() && action) action();
  TovanExtensions::ExecuteInNextFrame([] { PlayerData().CheckAndTurnOnSave(); }, *this);
}

void PopupShowRewardBase::CloseAfterClaim(bool byAds, std::optional<Vorel::VorelLogShowInterstitial> logInterstitial) {
  if (!logInterstitial || byAds) {
    Close();
    return;
  }
  // The interstitial is requested from the close callback, and the ads manager is looked up only
  // then; without a manager the popup just closes.
  Close([log = std::move(*logInterstitial)] {
    if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) ads->ShowInterstitial(log, false, false, nullptr, 0);
  });
}

}  // namespace tovan
