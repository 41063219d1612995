// RecordingAds: an ads manager that records the interstitial requests it gets, then lets the policy decide.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogs.h"

namespace buttontest {

class RecordingAds : public tovan::AdsManager {
 public:
  TOVAN_TYPE(RecordingAds, tovan::AdsManager)
  /// The level-condition switch of each request.
  std::vector<bool> requests;
  const engine::Type& GetThisType() const override { return engine::Type::Of<tovan::AdsManager>(); }
  bool ShowInterstitial(const Vorel::VorelLogShowInterstitial& log, bool isOnFocus, bool conditionLevel,
                        std::function<void()> actionAfterAds, int loadingIndex) override {
    requests.push_back(conditionLevel);
    return AdsManager::ShowInterstitial(log, isOnFocus, conditionLevel, std::move(actionAfterAds), loadingIndex);
  }
};

}  // namespace buttontest
