// VorelAnalyticTracker: ad revenue reports and the ad lifetime value.
#include "services/analytics/VorelAnalyticTracker.h"

#include <cmath>
#include <stdexcept>

#include "kernel/core/Kernel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelTrackingHelper.h"

namespace tovan {
namespace {

// Fans one paid ad event out to three places: the analytics event, the attribution report and a
// running revenue total in the preferences. LogRevenue drives them in that order and gives the
// first two the same ad-type name. The FirebaseReady flag holds back just the analytics event; the
// attribution report and the total do not consult it. The last requested placements sit beside
// this as process-wide state, which the reporting functions do not read: they take the placement
// as an argument.
constexpr const char* kLifetimeValueKey = "vr_ltv_iaa";

struct Placements {
  std::string rewarded;
  std::string interstitial;
};

// Both statics are built on the first call, the reset after the object it clears. Callers get
// references into this one shared object, so a later setter call changes the text that an earlier
// getter's reference shows; copy the string to keep it.
Placements& LastPlacements() {
  static Placements placements;
  static engine::StaticReset reset([] { placements = Placements(); });
  return placements;
}

}  // namespace

const std::string& VorelAnalyticTracker::RewardedLogName() { return LastPlacements().rewarded; }
void VorelAnalyticTracker::SetRewardedLogName(std::string name) { LastPlacements().rewarded = std::move(name); }
const std::string& VorelAnalyticTracker::InterstitialLogName() { return LastPlacements().interstitial; }
void VorelAnalyticTracker::SetInterstitialLogName(std::string name) { LastPlacements().interstitial = std::move(name); }

float VorelAnalyticTracker::vr_ltv_iaa() { return engine::PlayerPrefs::GetFloat(kLifetimeValueKey, 0.0f); }

void VorelAnalyticTracker::Setvr_ltv_iaa(float value) {
  // Written as a negated "greater than" so that a NaN difference returns as well. With a plain
  // "<=" test a NaN would get through and be stored, and every later sum built on it would be NaN
  // too.
  if (!(std::abs(value - vr_ltv_iaa()) > 0.0001f)) return;
  // The preference key doubles as the user property's name, so renaming it would also lose the
  // total already stored on devices.
  Kernel::Resolve<FireBaseController>().SetUserProperty(kLifetimeValueKey, engine::ToString(value));
  engine::PlayerPrefs::SetFloat(kLifetimeValueKey, value);
}

void VorelAnalyticTracker::LogRevenue(AdsPlatform platform, std::string_view adapter, double revenue,
                                      std::string_view precision, AdTypeLog adType, std::string_view fb_instance_id,
                                      std::string_view placement, std::string_view currencyCode) {
  std::string adTypeName = engine::EnumName(adType);
  LogFirebaseRevenue(platform, adapter, revenue, precision, adTypeName, fb_instance_id, placement, currencyCode);
  // The empty text fills the installation id's place; the callee leaves that parameter unnamed and
  // unread.
  LogAppsFlyerAdRevenue(platform, adapter, revenue, adTypeName, "", placement, currencyCode);
  // Adds to the stored total rather than to a cached one: with 1.25 stored, revenue of 0.01 stores
  // 1.26. It comes last, so when the attribution step throws for an unknown platform the analytics
  // step has already run but the total is unchanged.
  Setvr_ltv_iaa(vr_ltv_iaa() + static_cast<float>(revenue));
}

void VorelAnalyticTracker::LogFirebaseRevenue(AdsPlatform platform, std::string_view adapter, double revenue,
                                              std::string_view precision, std::string_view adType,
                                              std::string_view fb_instance_id, std::string_view placement,
                                              std::string_view currencyCode) {
  if (!FirebaseReady()) return;
  // Revenue goes out twice, in millionths and in whole units: 0.0125 gives valuemicros 12500 and
  // value 0.0125. The value passes through float first, so it carries float precision even though
  // it is sent as a double.
  std::vector<sdk::Parameter> parameters{
      sdk::Parameter::Double("valuemicros", revenue * 1'000'000.0),
      sdk::Parameter::Double("value", static_cast<double>(static_cast<float>(revenue))),
      sdk::Parameter::Text("currency", std::string(currencyCode)),
      sdk::Parameter::Text("precision", std::string(precision)),
      sdk::Parameter::Text(engine::EnumName(ParameterEnum::ad_format), std::string(adType)),
      sdk::Parameter::Text(engine::EnumName(ParameterEnum::fb_instance_id), std::string(fb_instance_id)),
      sdk::Parameter::Text(engine::EnumName(ParameterEnum::ad_placement), std::string(placement)),
      sdk::Parameter::Text(engine::EnumName(ParameterEnum::ad_source),
                           VorelTrackingHelper::GetNetworkName(adapter, platform)),
      sdk::Parameter::Text(engine::EnumName(ParameterEnum::ad_platform), engine::EnumName(platform)),
  };
  sdk::Analytics::LogEvent(engine::EnumName(EventNameEnum::paid_ad_impression), parameters);
}

void VorelAnalyticTracker::LogAppsFlyerAdRevenue(AdsPlatform platform, std::string_view adapter, double revenue,
                                                 std::string_view adType, std::string_view, std::string_view placement,
                                                 std::string_view currencyCode) {
  sdk::TextMap values;
  values.Set("af_quantity", "1");
  values.Set("ad_type", std::string(adType));
  values.Set("ad_unit", std::string(adType));
  values.Set("placement", std::string(placement));
  values.Set("segment", std::string(placement));
  engine::Debug::Log(
      engine::Format("tovan logAdRevenue adapter:{0},platform:{1},revenue{2}", adapter, platform, revenue));
  sdk::Attribution::LogAdRevenue(sdk::AdRevenueReport{VorelTrackingHelper::GetNetworkName(adapter, platform),
                                                      GetNetworkType(platform), revenue, std::string(currencyCode),
                                                      values});
}

sdk::MediationNetwork VorelAnalyticTracker::GetNetworkType(AdsPlatform platform) {
  // There is no default case, so a compiler can warn when an enumerator is added without a
  // mapping. A number cast from outside the enum falls through to the throw.
  switch (platform) {
    case AdsPlatform::applovinmax:
      return sdk::MediationNetwork::ApplovinMax;
    case AdsPlatform::googleadmob:
      return sdk::MediationNetwork::GoogleAdMob;
    case AdsPlatform::ironsource:
      return sdk::MediationNetwork::IronSource;
  }
  throw std::out_of_range("VorelAnalyticTracker.GetNetworkType: no ad platform " + engine::EnumName(platform));
}

}  // namespace tovan
