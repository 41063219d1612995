// PopupShowRewardBase: the base of the reward popups the screen root's reward display opens: it keeps the request
// and the caller's after-claim action, its claim button claims, and it runs the claim the popups share: the price
// spent at its start, the products granted and saved after a delay, the close after the before-claim animations.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/popups/RewardPopup.h"

namespace tovan {

class BaseRxAnimator;

class PopupShowRewardBase : public RewardPopup {
 public:
  TOVAN_TYPE(PopupShowRewardBase, RewardPopup)

  /// Optional; a press claims normally.
  engine::Ref<engine::ui::Button> claimButton;

  /// The request being shown.
  const std::optional<ShowRewardInput>& Input() const { return _input; }
  /// The caller's after-claim action; may be empty.
  const std::function<void()>& Action() const { return _action; }
  /// The claim of the current request has started; a request is claimed once.
  bool ClaimStarted() const { return _claimStarted; }

  /// Stores the request and the action; the new request may be claimed.
  void SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) override {
    _input = input;
    _action = std::move(actionAfterClaim);
    _claimStarted = false;
  }
  /// Claims the request; nothing in the base.
  virtual void Claim(bool /*byAds*/) {}

 protected:
  /// A press on the claim button claims, once per press.
  void OnKernelLoaded() override;

  /// True the first time for the current request (which must have a trade); later calls are refused quietly: a
  /// second press, or a press after an instant claim, grants nothing.
  bool BeginClaim();
  /// The shared claim of the current request: the price is spent now; `delayToClaim` unscaled seconds later the
  /// products are granted (only when the price was paid, and once), the records saved, the after-claim action run
  /// and, a frame later, saving turned back on; the claim records are posted; once `animatorBeforeClaim` have all
  /// played in, the popup closes `delayToClaim + delayToClose` seconds later and then asks for the request's
  /// interstitial unless the claim was by an ad.
  void RunClaim(bool byAds, float delayToClaim, float delayToClose,
                const std::vector<engine::Ref<BaseRxAnimator>>& animatorBeforeClaim);

 private:
  /// Grants a paid trade once, saves, and runs `action` once the trade stands claimed.
  void Grant(const std::shared_ptr<Trade>& trade, const std::function<void()>& action);
  void CloseAfterClaim(bool byAds, std::optional<Vorel::VorelLogShowInterstitial> logInterstitial);

  std::optional<ShowRewardInput> _input;
  std::function<void()> _action;
  bool _claimStarted = false;
};

}  // namespace tovan
