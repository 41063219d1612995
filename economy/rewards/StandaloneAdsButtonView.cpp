// StandaloneAdsButtonView: the log and the action.
#include "economy/rewards/StandaloneAdsButtonView.h"

#include "kernel/core/RootView.h"

namespace tovan {

// Builds the ad log for one video and runs the stored action when that video pays out. The
// placement string serves as both placement and item id, and AfterRewarded reports it.
void StandaloneAdsButtonView::SetAdsLog(Quantity quantity, double amount, const std::string& adsLog) {
  TradeLogAds log;
  log.amount = amount;
  log.active = true;
  log.adsLog = adsLog;
  log.virtualCurrencyName = engine::EnumName(quantity);
  log.itemId = adsLog;
  _adsLog = std::move(log);
}

void StandaloneAdsButtonView::RewardedHandler() {
  // The action stays stored, so another payout runs it again.
  _action.Invoke();
  BaseAdsRewardButton::RewardedHandler();
}

void StandaloneAdsButtonView::AfterRewarded() {
  BaseAdsRewardButton::AfterRewarded();
  if (RootView* root = RootView::rootView(); root && !_adsLog.adsLog.empty()) root->LogAds(_adsLog.adsLog);
}

}  // namespace tovan
