// VorelLogCreator: the default interstitial and rewarded-video records, with the current level and mode.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "model/TradeLog.h"
#include "services/analytics/VorelLogs.h"

namespace tovan::VorelLogCreator {

Vorel::VorelLogShowInterstitial CreateDefaultLogInterstitial(const std::string& placement);
Vorel::VorelLogShowInterstitial CreateDefaultLogInterstitial(ParameterValue placement);
/// With `extra`, those parameters are attached as the record's extras.
Vorel::VorelLogVideoRewarded CreateDefaultLogRewarded(
    const std::string& placement, const std::string& itemType, const std::string& itemId,
    std::optional<std::span<const LogParameter>> extra = std::nullopt);
Vorel::VorelLogVideoRewarded CreateDefaultLogRewarded(ParameterValue placement, const std::string& itemType,
                                                      const std::string& itemId);
/// The default record of an ad trade: placement = adsLog, item type = the name of itemType among the game's log item
/// types (its number without the game's names), item id = itemId.
Vorel::VorelLogVideoRewarded CreateDefaultLogRewarded(const TradeLogAds& log);
/// Copies of the parameters (key, values and type), order 0.
std::vector<Vorel::LogParameter> Convert(std::span<const LogParameter> input);

}  // namespace tovan::VorelLogCreator
