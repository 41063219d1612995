// AdsInstanceAdmob: what every format shares: the checks before a request, the scheduled requests, the doubling
// retry after a failed load, and the ad analytics, click and revenue records.
#include <algorithm>
#include <utility>

#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "platform/core/Log.h"
#include "platform/engine/Dispatcher.h"
#include "platform/sdk/MobileAds.h"
#include "services/ads/admob/AdsInstanceAdmob.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {
namespace {

using Format = AdsInstanceAdmob::Format;

/// What the shared paths say and log about each format, by format index.
struct FormatInfo {
  const char* name;
  const char* requestName;
  const char* emptyIdLine;
  // Must differ from row to row, because FormatOfType searches by it to get from a type back to
  // its format.
  AdTypeLog analyticsType;
  // Differs from analyticsType only for the native banner, whose clicks are recorded as native.
  AdTypeLog clickType;
  // The highest power of two for the retry delay: 8 allows up to 256 seconds, 7 up to 128.
  int retryCap;
  // True waits in real time, so retries go on while game time is stopped; the two banners wait in
  // game time.
  bool realtime;
};

// One row per format, in the order of the Format enum, since InfoOf indexes by its value.
// FormatOfType also turns a row number back into a Format.
constexpr FormatInfo kInfo[] = {
    {"Interstitial", "RequestInterstitial", "RequestInterstitial Fail InterstitialId=null", AdTypeLog::interstitial,
     AdTypeLog::interstitial, 8, true},
    {"OpenAds", "RequestOpenAds", "RequestOpenAds Fail OpenId null", AdTypeLog::app_open, AdTypeLog::app_open, 8, true},
    {"Rewarded", "RequestRewardedAd", "RequestRewardedAd Fail VideoId null", AdTypeLog::rewarded_video,
     AdTypeLog::rewarded_video, 7, true},
    {"Banner", "RequestBanner", "RequestBanner Fail BannerId null", AdTypeLog::banner, AdTypeLog::banner, 7, false},
    {"NativeBanner", "RequestNativeBanner", "RequestNativeBanner Fail NativeBannerId null", AdTypeLog::native_banner,
     AdTypeLog::native, 7, false},
};

const FormatInfo& InfoOf(Format format) { return kInfo[static_cast<std::size_t>(format)]; }

bool IsBanner(Format format) { return format == Format::Banner || format == Format::NativeBanner; }

/// The failure handler names of the debug lines.
const char* FailureHandler(Format format) {
  static constexpr const char* kNames[] = {"HandleOnInterstitialAdFailedToLoad", "HandleOnOpenAdFailedToLoad",
                                           "HandleOnRewardAdFailedToLoad", "HandleBannerAdFailedToLoad",
                                           "HandleNativeBannerAdFailedToLoad"};
  return kNames[static_cast<std::size_t>(format)];
}

}  // namespace

// ---- Requests ----

void AdsInstanceAdmob::Request(Format format) {
  const std::string& id = IdOf(format);
  if (!PassChecks(format, id)) return;
  if (IsBanner(format)) {
    // A banner refused here ends with no retry, unlike a missing connection or consent, for which
    // PassChecks has already started the back-off.
    if (!BannerMayRequest(format)) return;
    RequestBannerView(format, id);
  } else {
    RequestFullScreen(format, id);
  }
}

bool AdsInstanceAdmob::PassChecks(Format format, const std::string& id) {
  // An empty id schedules no retry. For the banners both states still count as needing a request,
  // so the manager's next check tries again.
  if (id.empty()) {
    Slot(format).state = format == Format::NativeBanner ? AdsState::NotStart : AdsState::Failed;
    UIDebugLog::Log(InfoOf(format).emptyIdLine, LogType::Ads);
    return false;
  }
  if (format == Format::NativeBanner && !LoadNative()) return false;
  if (!Kernel::IsInternetConnection()) {
    if (logFail) {
      UIDebugLog::LogFormat(LogType::Service, "AdsInstanceAdmob: {0} failed no Internet", InfoOf(format).requestName);
    }
    Slot(format).state = AdsState::Failed;
    // Passing no error marks a failure found before the SDK was asked: no load-fail event is sent,
    // but the back-off still runs, so the request is tried again.
    OnLoadFailed(format, std::nullopt);
    return false;
  }
  if (!ConsentReady()) {
    if (logFail) UIDebugLog::Log("AdsInstanceAdmob: Consent is not set", LogType::Service);
    OnLoadFailed(format, std::nullopt);
    return false;
  }
  return true;
}

void AdsInstanceAdmob::SendRequestEvent(Format format, const std::string& id) {
  LogAdEvent(format, "admob_ad_request", {LogParameter(ParameterEnum::ad_id, GetLast(id, 6))});
}

void AdsInstanceAdmob::RequestLater(Format format, float seconds) {
  if (format == Format::Banner) UIDebugLog::Log("IeRequestBanner", LogType::Ads);
  if (format == Format::NativeBanner) UIDebugLog::Log("IeRequestNativeBanner", LogType::Ads);
  StartCoroutine(IeRequest(format, seconds));
}

// After the wait the request goes through all the checks again. If the device is still offline it
// ends up in BackOff, which schedules the next try with a delay that grows up to the cap, so
// loading resumes without a call from outside.
engine::Routine AdsInstanceAdmob::IeRequest(Format format, float seconds) {
  if (InfoOf(format).realtime) {
    co_await engine::WaitForSecondsRealtime{seconds};
  } else {
    co_await engine::WaitForSeconds{seconds};
  }
  if (format == Format::Interstitial && logFail) {
    UIDebugLog::Log("AdsInstanceAdmob: Request Interstitial", LogType::Service);
  }
  Request(format);
}

// ---- Failures and the back-off ----

float AdsInstanceAdmob::RetryDelay(Format format, int attempt) {
  // Attempts 2 and 3 both wait 1 << 3 = 8 seconds, attempt 4 waits 16, and so on to the cap. The
  // clamp also keeps the shift in range, since BackOff raises the counter without a limit.
  return static_cast<float>(1 << std::clamp(attempt, 3, InfoOf(format).retryCap));
}

void AdsInstanceAdmob::OnLoadFailed(Format format, const std::optional<sdk::AdError>& error) {
  // Sent at once from the calling thread; the state change and the back-off below are posted to
  // the dispatcher.
  if (error) LogAdEvent(format, "admob_ad_load_fail", {LogParameter("error_code", error->code)});
  engine::Dispatcher::Post([me = engine::Ref<AdsInstanceAdmob>(this), format, error] {
    AdsInstanceAdmob* self = me.Get();
    if (!self) return;
    if (IsBanner(format)) self->Slot(format).state = AdsState::Failed;
    if (format == Format::Banner) self->BannerShownLater(false, 0.1f);
    // Raises the counter before the lines below are built, so the delay they report is worked out
    // from the new attempt.
    self->BackOff(format);
    // An interstitial that failed in PassChecks, with no SDK error, is left out of these lines;
    // the other formats write adError=null.
    const bool logged = self->logFail && (error || format != Format::Interstitial);
    if (!logged) return;
    const std::string message = error ? error->message : "adError=null";
    UIDebugLog::Log(engine::Format("{0} ({1})  event received with message: {2}", FailureHandler(format),
                                   GetLast(self->IdOf(format), 6), message),
                    LogType::Ads);
    UIDebugLog::Log(engine::Format("Reload {0} in {1} seconds", InfoOf(format).name,
                                   RetryDelay(format, self->RetryAttempt(format))),
                    LogType::Ads);
  });
}

void AdsInstanceAdmob::BackOff(Format format) {
  FormatSlot& slot = Slot(format);
  ++slot.retry;
  // The failed view or ad is released now, so it is not held during the wait, which can last up to
  // 256 seconds.
  if (IsBanner(format)) {
    DestroyView(format);
  } else {
    DestroyFullScreen(format);
  }
  RequestLater(format, RetryDelay(format, slot.retry));
}

// ---- Analytics ----

void AdsInstanceAdmob::LogAdEvent(Format format, const char* event,
                                  std::initializer_list<LogParameter> parameters) const {
  // Steps and event names are parallel arrays: admob_ad_load_fail is third in kEvents and gets
  // step 5. A new event needs an entry at the same place in both; a name that is not listed goes
  // out with step 0.
  static constexpr int kSteps[] = {3, 4, 5, 10, 11, 12, 13};
  static constexpr const char* kEvents[] = {"admob_ad_request",      "admob_ad_load_success", "admob_ad_load_fail",
                                            "admob_ad_open_success", "admob_ad_open_fail",    "admob_ad_close",
                                            "admob_reward_earn"};
  FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>();
  if (!analytics) return;
  int step = 0;
  for (std::size_t i = 0; i < std::size(kEvents); ++i) {
    if (std::string_view(kEvents[i]) == event) step = kSteps[i];
  }
  // The caller's parameters stay where they were made: only a tracking script's rewrite is built.
  std::vector<LogParameter> rewritten;
  // The result may refer to the caller's span or to the rewritten list, so both must live until
  // LogEvent returns.
  analytics->LogEvent(
      event, analytics->GetAdmobParameter(step, std::span<const LogParameter>(parameters.begin(), parameters.size()),
                                          InfoOf(format).analyticsType, rewritten));
}

void AdsInstanceAdmob::LogLoadSuccess(Format format, const std::string& responseId) {
  // An exception from the analytics stops here, so it cannot break the load handler that called;
  // the ad is already in place with its state set.
  try {
    LogAdEvent(
        format, "admob_ad_load_success",
        {LogParameter(ParameterEnum::ad_source, Slot(format).adapter), LogParameter("ad_response_id", responseId)});
  } catch (const std::exception& exception) {
    if (format == Format::NativeBanner) {
      engine::Debug::LogException(exception, this);
    } else if (FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>()) {
      analytics->LogCrashException(exception);
    }
  }
}

namespace {

std::string Placement(Format format) {
  switch (format) {
    case Format::Interstitial:
    // App-open ads are reported under the interstitial's placement.
    case Format::AppOpen:
      return VorelAnalyticTracker::InterstitialLogName();
    case Format::Rewarded:
      return VorelAnalyticTracker::RewardedLogName();
    case Format::Banner:
      return "banner";
    case Format::NativeBanner:
      return "";
  }
  return "";
}

std::string InstanceId() {
  FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>();
  return analytics ? analytics->FirebaseInstanceId : std::string();
}

// Reverses kInfo's analyticsType: native_banner is in row 4 and gives NativeBanner. A type found
// in no row, such as native, gives Interstitial.
Format FormatOfType(AdTypeLog adType) {
  for (std::size_t i = 0; i < std::size(kInfo); ++i) {
    if (kInfo[i].analyticsType == adType) return static_cast<Format>(i);
  }
  return Format::Interstitial;
}

}  // namespace

void AdsInstanceAdmob::OnClicked(Format format) const {
  Vorel::VorelPaidAdClick click;
  click.ad_format = InfoOf(format).clickType;
  // The native banner's click shares the banner placement; its revenue has none.
  click.ad_placement = format == Format::NativeBanner ? "banner" : Placement(format);
  click.fb_instance_id = InstanceId();
  click.Post(false);
}

void AdsInstanceAdmob::HandleAdPaidEvent(const sdk::AdValue& value, AdTypeLog adType, const std::string& adapter) {
  const Format format = FormatOfType(adType);
  // The values are captured as copies: the adapter argument refers to the slot's string, which a
  // later load can overwrite before this task runs.
  engine::Dispatcher::Post([me = engine::Ref<AdsInstanceAdmob>(this), value, adType, adapter, format] {
    AdsInstanceAdmob* self = me.Get();
    if (!self) return;
    if (self->logFail) UIDebugLog::Log(engine::EnumName(adType) + " HandleAdPaidEvent event received ", LogType::Ads);
    // The SDK gives millionths of the currency unit, so 2500000 becomes 2.5.
    const float revenue = static_cast<float>(value.valueMicros) / 1'000'000.0f;
    VorelAnalyticTracker::LogRevenue(AdsPlatform::googleadmob, adapter, static_cast<double>(revenue),
                                     sdk::PrecisionName(value.precision), adType, InstanceId(), Placement(format),
                                     value.currencyCode);
  });
  // Read now and not in the posted task, because the view or ad may be replaced or destroyed by
  // then.
  std::string responseId;
  if (IsBanner(format)) {
    if (const std::shared_ptr<sdk::BannerView>& view = View(format)) responseId = view->GetResponseInfo().responseId;
  } else if (const std::shared_ptr<sdk::FullScreenAd>& ad = FullScreen(format)) {
    responseId = ad->GetResponseInfo().responseId;
  }
  LogAdEvent(format, "admob_ad_open_success",
             {LogParameter(ParameterEnum::ad_source, adapter),
              LogParameter(ParameterEnum::ad_value, static_cast<float>(value.valueMicros)),
              LogParameter("ad_response_id", responseId)});
}

}  // namespace tovan
