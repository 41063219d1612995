// PopupShowRewardBase: the base of the reward popups the screen root's reward display opens: it keeps the request
// and the caller's after-claim action, and its claim button claims. The claim itself belongs to the concrete popups.
#pragma once

#include <functional>
#include <optional>

#include "economy/rewards/ShowRewardInput.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupShowRewardBase : public BasePopup {
 public:
  TOVAN_TYPE(PopupShowRewardBase, BasePopup)

  /// Optional; a press claims normally.
  engine::Ref<engine::ui::Button> claimButton;

  /// The request being shown.
  const std::optional<ShowRewardInput>& Input() const { return _input; }
  /// The caller's after-claim action; may be empty.
  const std::function<void()>& Action() const { return _action; }

  /// Stores the request and the action. A trade already claimed (a subscription reward is claimed when taken) must
  /// only be shown: concrete popups claim nothing for it.
  virtual void SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) {
    _input = input;
    _action = std::move(actionAfterClaim);
  }
  /// Claims the request; nothing in the base.
  virtual void Claim(bool /*byAds*/) {}

 protected:
  /// A press on the claim button claims, once per press.
  void OnKernelLoaded() override {
    BasePopup::OnKernelLoaded();
    if (!claimButton) return;
    engine::Ref<PopupShowRewardBase> self(this);
    claimButton->onClick().AddListener([self] {
      if (self) self->Claim(false);
    });
  }

 private:
  std::optional<ShowRewardInput> _input;
  std::function<void()> _action;
};

}  // namespace tovan
