// SimulatedSdkDefaults: the checks, and the defaults handed to the simulated SDKs.
#include "app/scene/SimulatedSdkDefaults.h"

#include <cmath>
#include <utility>

#include "platform/sdk/MobileAds.h"
#include "platform/sdk/Store.h"

namespace Mobrix {
namespace {

/// Hours are already more than a test or a player waits for one answer.
constexpr double kLongestSeconds = 3600.0;

bool UsableSeconds(double seconds) { return std::isfinite(seconds) && seconds >= 0.0 && seconds <= kLongestSeconds; }

}  // namespace

std::string SimulatedSdkDefaults::CheckValues() const {
  const std::pair<const char*, double> times[] = {{"ads.fillAfter", ads.fillAfter},
                                                  {"ads.showSeconds", ads.showSeconds},
                                                  {"store.focusLossAfter", store.focusLossAfter},
                                                  {"store.screenSeconds", store.screenSeconds}};
  for (const auto& [name, seconds] : times) {
    if (!UsableSeconds(seconds)) return std::string(name) + " is not a time of 0 to 3600 s";
  }
  if (!std::isfinite(ads.rewardAmount) || ads.rewardAmount < 0.0) return "ads.rewardAmount is negative";
  return "";
}

void SimulatedSdkDefaults::Apply() const {
  sdk::AdScript script;
  script.fillAfter = ads.fillAfter;
  script.showSeconds = ads.showSeconds;
  script.rewardItem = {ads.rewardType, ads.rewardAmount};
  sdk::MobileAds::SetDefaultScript(script);
  sdk::Store::SetScreenTiming(store.focusLossAfter, store.screenSeconds);
}

}  // namespace Mobrix
