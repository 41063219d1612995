// ShowRewardInput: a request to show and claim a reward: a trade (what is paid, what is given) and flags saying how
// it is shown and claimed. The trade is shared: the display, the popup or dialog that claims it and the pre-save all
// read its spent and claimed state.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/shop/Trade.h"
#include "platform/core/EnumTable.h"
#include "services/analytics/BaseVorelAnalyticLog.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {

TOVAN_ENUM(RewardTypeFlag, int, ClaimInstantInPopup = 1, ClaimMultipleWithAdsPopup = 2, ClaimQuietly = 4, IsReward = 8,
           IsOpenBox = 16, IsCurrencyAnim = 32, CustomClaimScript = 64, ClaimInDialogAddCurrency = 128)
TOVAN_ENUM_FLAGS(RewardTypeFlag)

struct ShowRewardInput {
  std::shared_ptr<Trade> trade;
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
  /// The reward popup's presentation variant: 0 plain, 1 with the by-parameter animators.
  int parameter = 0;
  /// The index given to the by-parameter animators.
  int parameter2 = 0;
  /// The factor of the product offered for watching a rewarded video; 0 when not set.
  float multipleByAds = 0.0f;
  /// The placement of the rewarded video the popup offers; empty when not set.
  std::string log;
  /// The reward was earned by an ad.
  bool byAds = false;
  /// When set, the reward popup asks for an interstitial with it after closing (not after a claim by an ad).
  std::optional<Vorel::VorelLogShowInterstitial> logInterstitial;
  /// Posted, in order, when the claim starts normally.
  std::vector<std::shared_ptr<Vorel::BaseVorelAnalyticLog>> logWhenClaim;
  /// Posted, in order, when the claim starts by an ad.
  std::vector<std::shared_ptr<Vorel::BaseVorelAnalyticLog>> logWhenAdsClaim;
  /// The display closes the topmost popup first.
  bool closeCurrentPopup = false;

  ShowRewardInput() = default;
  /// Shown instantly in a popup.
  explicit ShowRewardInput(std::shared_ptr<Trade> trade) : trade(std::move(trade)) {}
  ShowRewardInput(std::shared_ptr<Trade> trade, RewardTypeFlag flag, bool byAds)
      : trade(std::move(trade)), rewardTypeFlag(flag), byAds(byAds) {}
  ShowRewardInput(std::shared_ptr<Trade> trade, RewardTypeFlag flag, int parameter, int parameter2, float multipleByAds,
                  std::string log)
      : trade(std::move(trade)),
        rewardTypeFlag(flag),
        parameter(parameter),
        parameter2(parameter2),
        multipleByAds(multipleByAds),
        log(std::move(log)) {}

  bool Has(RewardTypeFlag flag) const { return (static_cast<int>(rewardTypeFlag) & static_cast<int>(flag)) != 0; }
};

}  // namespace tovan
