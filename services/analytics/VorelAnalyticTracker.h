// VorelAnalyticTracker: the readiness flag of the typed analytics records, ad revenue to analytics and attribution,
// and the ad lifetime value.
#pragma once

#include <string>
#include <string_view>

#include "kernel/analytics/AnalyticsNames.h"
#include "platform/sdk/Attribution.h"

namespace tovan {

class VorelAnalyticTracker {
 public:
  /// Set at the first successful remote-configuration fetch; typed records wait in their queue until then.
  /// Safe to read from any thread.
  static bool FirebaseReady();
  static void SetFirebaseReady(bool ready);

  /// The placement of the last rewarded-video request.
  static const std::string& RewardedLogName();
  static void SetRewardedLogName(std::string name);
  /// The placement of the last interstitial request.
  static const std::string& InterstitialLogName();
  static void SetInterstitialLogName(std::string name);

  /// The ad lifetime value (preference "vr_ltv_iaa"; 0 when absent).
  static float vr_ltv_iaa();
  /// Stores the value and sets the user property, unless it differs from the stored one by 0.0001 or less.
  static void Setvr_ltv_iaa(float value);

  /// A paid ad event: the paid-impression event, the attribution revenue report and the lifetime value.
  static void LogRevenue(AdsPlatform platform, std::string_view adapter, double revenue, std::string_view precision,
                         AdTypeLog adType, std::string_view fb_instance_id, std::string_view placement,
                         std::string_view currencyCode);
  /// paid_ad_impression with its nine parameters; dropped (not queued) before FirebaseReady.
  static void LogFirebaseRevenue(AdsPlatform platform, std::string_view adapter, double revenue,
                                 std::string_view precision, std::string_view adType, std::string_view fb_instance_id,
                                 std::string_view placement, std::string_view currencyCode);
  static void LogAppsFlyerAdRevenue(AdsPlatform platform, std::string_view adapter, double revenue,
                                    std::string_view adType, std::string_view firebase_instance_id,
                                    std::string_view placement, std::string_view currencyCode);
  /// The attribution SDK's mediation kind; a value outside AdsPlatform is an out-of-range error.
  static sdk::MediationNetwork GetNetworkType(AdsPlatform platform);
};

}  // namespace tovan
