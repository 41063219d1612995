// FreeReward: the free trades of the meta-game.
#include "economy/quests/FreeReward.h"

#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Builds free trades with their earn logs and passes them to the screen root's reward display. A
// quest claim goes through EarnLogOf, FreeRewardInput and ShowFreeReward in turn, while the day
// event calls FreeTrade directly and fills in the input itself. No state is kept between calls.
TradeLog EarnLogOf(const Product& reward, int itemType, int placement, std::string itemId) {
  TradeLog log;
  log.active = true;
  log.itemType = itemType;
  log.amount = reward.amount;
  log.itemId = std::move(itemId);
  log.placement = placement;
  log.virtualCurrencyName = engine::EnumName(reward.quantity);
  return log;
}

std::shared_ptr<Trade> FreeTrade(std::vector<Product> rewards, std::optional<TradeLog> earnLog) {
  // One reward makes a single trade, shown by the single-product popup.
  if (rewards.size() == 1) return std::make_shared<Trade>(Product::Free(), rewards.front(), std::move(earnLog));
  // Two or more rewards go in as a list, and so does an empty list, which is not refused here.
  return std::make_shared<Trade>(Product::Free(), std::move(rewards), std::move(earnLog));
}

ShowRewardInput FreeRewardInput(std::vector<Product> rewards, std::optional<TradeLog> earnLog, RewardTypeFlag flag,
                                int parameter, int parameter2, float multipleByAds, std::string log,
                                const std::optional<Vorel::VorelLogShowInterstitial>& interstitial) {
  ShowRewardInput input(FreeTrade(std::move(rewards), std::move(earnLog)), flag, parameter, parameter2, multipleByAds,
                        std::move(log));
  // The constructor call does not take the interstitial record, so it is set afterwards; without
  // one the field is left empty.
  input.logInterstitial = interstitial;
  return input;
}

// Without a root afterClaim is dropped uncalled, so a caller that depends on it must check the
// result.
bool ShowFreeReward(const ShowRewardInput& input, std::function<void()> afterClaim) {
  tovan::ScreenRoot* root = BaseFrameworkView::ScreenRoot();
  if (!root) {
    engine::Debug::LogError("no screen root to show the reward");
    return false;
  }
  root->ShowReward(input, std::move(afterClaim));
  return true;
}

}  // namespace tovan
