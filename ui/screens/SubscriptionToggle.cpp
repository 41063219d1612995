// SubscriptionToggle: the display and the take.
#include "ui/screens/SubscriptionToggle.h"

#include <memory>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/ui/Button.h"
#include "platform/rx/Operators.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

void SubscriptionToggle::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  engine::Ref<SubscriptionToggle> self(this);
  // Listeners are added here and not removed on disable, so a second run would make one click call
  // TakeReward twice.
  for (const auto& button : btnTakeReward) {
    if (!button) continue;
    button->onClick().AddListener([self] {
      if (self) self->TakeReward();
    });
  }
}

void SubscriptionToggle::OnEnable() {
  BaseFrameworkView::OnEnable();
  // Dropping the earlier subscription first keeps a repeated enable from leaving two handlers. The
  // handler holds a bare `this`, so OnDisable has to dispose it too.
  _activations.Dispose();
  // The filter keeps the key as it stands at enabling; a key set later is matched only after the
  // next enable.
  const int subscription = key;
  _activations = SubjectController::SubscriptionActivated()
                     .AsObservable()
                     .Where([subscription](int activated) { return activated == subscription; })
                     .Subscribe([this](int) {
                       UpdateView();
                       if (autoTakeReward && IsSubscriptionReadyTake(key)) TakeReward();
                     });
  // Activations raised while the view was disabled were not heard, so the display is brought up to
  // date here. The automatic take is not repeated; it runs only on an activation event.
  UpdateView();
}

void SubscriptionToggle::OnDisable() {
  _activations.Dispose();
  BaseFrameworkView::OnDisable();
}

void SubscriptionToggle::UpdateView() {
  const bool active = IsSubscriptionActive(key);
  // Ready implies active, and the stored count is read only for an active subscription; an
  // inactive one shows 0.
  const bool ready = active && IsSubscriptionReadyTake(key);
  TovanExtensions::OnChanged(bindOnActives, active);
  TovanExtensions::OnChanged(bindReadyTakes, ready);
  TovanExtensions::OnChanged(bindDayActives, active ? PlayerData().subscription[key] : 0);
}

void SubscriptionToggle::TakeReward() {
  if (!IsSubscriptionReadyTake(key)) return;
  TradeLog earnLog;
  // The claim comes before the screen root is checked, so without a screen root the reward is
  // still taken and only its popup is skipped.
  std::optional<std::vector<ClaimedProduct>> claimed = TakeSubscriptionReward(key, earnLog);
  tovan::ScreenRoot* screens = ScreenRoot();
  if (!claimed || !screens) return;
  // Taking the reward has granted it: the trade says so, and the display shows it without granting it again.
  auto trade = std::make_shared<Trade>(Product::Free(), std::vector<Product>(claimed->begin(), claimed->end()), earnLog,
                                       std::nullopt, /*claimed=*/true, /*spent=*/true);
  screens->ShowReward(ShowRewardInput(trade, rewardTypeFlag, true), nullptr);
}

}  // namespace tovan
