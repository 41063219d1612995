// FreeReward: the request every free reward of the meta-game hands to the reward display: the free product traded
// for the reward, with the feature's earn log.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/TradeLog.h"
#include "services/rewards/ShowRewardInput.h"

namespace tovan {

/// The game's log item types and placements the meta-game's earn logs use.
namespace FreeRewardLog {
inline constexpr int kItemDailyGift = 6;
inline constexpr int kItemAchievement = 7;
inline constexpr int kItemQuest = 8;
inline constexpr int kPlacementDailyReward = 3;
inline constexpr int kPlacementAchievement = 4;
inline constexpr int kPlacementQuest = 5;
}  // namespace FreeRewardLog

/// An active earn log of `reward` for item `itemId`, its currency named as the quantity's member.
TradeLog EarnLogOf(const Product& reward, int itemType, int placement, std::string itemId);

/// A trade of the free product for `rewards`, neither claimed nor spent, with `earnLog` when given.
std::shared_ptr<Trade> FreeTrade(std::vector<Product> rewards, std::optional<TradeLog> earnLog);

/// The input of a free reward with its presentation and, when given, the interstitial record to show after it.
ShowRewardInput FreeRewardInput(std::vector<Product> rewards, std::optional<TradeLog> earnLog, RewardTypeFlag flag,
                                int parameter, int parameter2, float multipleByAds, std::string log,
                                const std::optional<Vorel::VorelLogShowInterstitial>& interstitial);

/// Hands `input` to the screen root's reward display; false (logged) without a root.
bool ShowFreeReward(const ShowRewardInput& input, std::function<void()> afterClaim);

}  // namespace tovan
