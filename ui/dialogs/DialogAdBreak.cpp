// DialogAdBreak: the countdown and what follows it.
#include "ui/dialogs/DialogAdBreak.h"

#include <vector>

#include "common/extensions/TimingExtensions.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/settings/GameSetting.h"
#include "kernel/shop/Trade.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogCreator.h"
#include "ui/dialogs/DialogParent.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Holds the game paused through a countdown and then settles the break. Show raises the shared
// pause and starts the coroutine, which does the counting, the close, the ad, the reward and the
// unpause in that order. _counting marks the stretch in which OnDisable is responsible for the
// pause; after it, the coroutine lifts the pause itself.
void DialogAdBreak::Show() {
  Pause().SetValue(true);
  _counting = true;
  BaseDialog::Show();
  StartCoroutine(IeCountDown());
}

void DialogAdBreak::OnDisable() {
  BaseDialog::OnDisable();
  if (!_counting) return;
  _counting = false;
  Pause().SetValue(false);
}

void DialogAdBreak::SetCount(int count) {
  _count = count;
  TovanExtensions::OnChanged(countBindings, count);
}

engine::Routine DialogAdBreak::IeCountDown() {
  // With waitTime 3 this shows 3, 2, 1 and 0, four seconds in all. The wait uses real time, so a
  // time scale of 0 does not hold it up.
  for (int count = waitTime; count >= 0; --count) {
    SetCount(count);
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
  // Cleared before Close, because hiding the dialog reaches OnDisable, which would otherwise lift
  // the pause ahead of the ad and the reward. Nothing is awaited after this point, so the
  // remaining steps run in one go.
  _counting = false;
  Close();
  if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) {
    ads->ShowInterstitial(VorelLogCreator::CreateDefaultLogInterstitial("ad_break"), false, false, nullptr, 0);
  }
  // The reward does not depend on the ad: it is granted even when no ads manager is resolved.
  if (tovan::GameSetting* setting = GameSetting()) GrantReward(setting->adBreakReward);
  Pause().SetValue(false);
}

void DialogAdBreak::GrantReward(const Product& reward) {
  // As a trade, so that the grant posts its earn record as every other reward does.
  TradeLog earn;
  earn.active = true;
  earn.placement = kGamePlayPlacement;
  earn.amount = reward.amount;
  earn.virtualCurrencyName = engine::EnumName(reward.quantity);
  earn.itemType = kRewardedAdsItemType;
  earn.itemId = "ad_break";
  // A grant: nothing to pay, so no price.
  Trade trade(std::vector<Product>{}, reward, earn);
  if (trade.Spend()) trade.Claim();
  PlayerData().Save();
}

}  // namespace tovan
