// AdsInstanceAdmob: interstitials, rewarded videos and app-open ads. SDK callbacks send their immediate analytics
// at once and hand the rest to the main thread, where it is dropped once the instance is gone.
#include <utility>

#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "platform/core/Log.h"
#include "platform/engine/Dispatcher.h"
#include "platform/sdk/MobileAds.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdsInstanceAdmob.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {
namespace {

using Self = engine::Ref<AdsInstanceAdmob>;
using Format = AdsInstanceAdmob::Format;

// Loads, shows and retires three full-screen formats, each held in its own member and tracked by
// its own state slot. RequestFullScreen drops the old ad and loads another; the answer goes to
// OnFullScreenLoaded or OnLoadFailed. Opening and closing arrive as events that move the slot to
// Showing and Closed, and half a second after a close a new request follows. Opening an
// interstitial or app-open ad raises a flag in AdsManager that LowerGuardLater takes down some
// time after the close.
bool CanShow(const std::shared_ptr<sdk::FullScreenAd>& ad) { return ad && ad->CanShowAd(); }

void PostLastScreen() { Vorel::VorelLogLastScreenView().Post(false); }

}  // namespace

// Returns the member itself, so callers can replace or reset the ad through it. Formats other than
// app-open and rewarded fall through to the interstitial, so a banner format must not be passed.
std::shared_ptr<sdk::FullScreenAd>& AdsInstanceAdmob::FullScreen(Format format) {
  if (format == Format::AppOpen) return _appOpenAds;
  return format == Format::Rewarded ? _rewardedAd : _interstitial;
}

// ---- Readiness and showing ----

bool AdsInstanceAdmob::IsOpenAdsReady() const { return CanShow(_appOpenAds); }

bool AdsInstanceAdmob::IsRealInterstitialReady() const { return CanShow(_interstitial); }

// With the setting on, a ready app-open ad is enough even with no interstitial loaded;
// ShowInterstitial falls back to it in that case.
bool AdsInstanceAdmob::IsInterstitialReady() {
  return (useOpenAdsAsInterstitial.Value() && IsOpenAdsReady()) || IsRealInterstitialReady();
}

bool AdsInstanceAdmob::ShowInterstitial(bool isOnFocus) {
  const bool openAsInterstitial = useOpenAdsAsInterstitial.Value();
  UIDebugLog::Log(openAsInterstitial ? "useOpenAdsAsInterstitial.Value True" : "useOpenAdsAsInterstitial.Value False",
                  LogType::Ads);
  // With isOnFocus and the setting both true, the app-open ad goes first and the interstitial is
  // the fallback; with isOnFocus false the order is reversed. A true result means that Show was
  // called, not that the ad opened.
  if (isOnFocus && openAsInterstitial && ShowOpenAds()) return true;
  if (IsRealInterstitialReady()) {
    _interstitial->Show();
    return true;
  }
  // Readiness may have counted only the app-open ad: show that rather than report a show that never happened.
  return openAsInterstitial && ShowOpenAds();
}

bool AdsInstanceAdmob::ShowOpenAds() {
  // Showing is set by the opened event, so a repeated call while the ad is on screen returns
  // false.
  if (!IsOpenAdsReady() || StateOf(Format::AppOpen) == AdsState::Showing) return false;
  // OnFullScreenLoaded attaches no events for the app-open format, so this must come before Show
  // or the opening and closing would go unnoticed.
  Listen(Format::AppOpen, *_appOpenAds);
  engine::Debug::Log("show open ads", this);
  _appOpenAds->Show();
  return true;
}

// Reads the slot's state and does not ask the ad, while ShowVideoAds does ask it and can still
// return false, so callers need to check that result too.
bool AdsInstanceAdmob::IsVideoAdsReady() { return _rewardedAd && StateOf(Format::Rewarded) == AdsState::Loaded; }

bool AdsInstanceAdmob::ShowVideoAds() {
  if (!CanShow(_rewardedAd)) return false;
  // The instance may be gone or the ad released when this runs, so both are tested; a missing ad
  // logs an empty response id. The reward goes out on the main thread through VideoRewarded, and
  // its content is not read.
  _rewardedAd->Show([me = Self(this)](const sdk::Reward&) {
    if (Kernel::IsReady()) {
      if (AdsInstanceAdmob* self = me.Get()) {
        self->LogAdEvent(
            Format::Rewarded, "admob_reward_earn",
            {LogParameter(ParameterEnum::ad_source, self->Slot(Format::Rewarded).adapter),
             LogParameter("ad_response_id",
                          self->_rewardedAd ? self->_rewardedAd->GetResponseInfo().responseId : std::string())});
      }
    }
    OnMainThread(me, [](AdsInstanceAdmob& self) { self.OnUserEarnedReward(); });
  });
  return true;
}

void AdsInstanceAdmob::OnUserEarnedReward() {
  if (logFail) UIDebugLog::Log("HandleUserEarnedReward", LogType::Ads);
  if (VideoRewarded()) VideoRewarded()->Invoke();
}

// ---- Requests ----

void AdsInstanceAdmob::RequestInterstitial() { Request(Format::Interstitial); }
void AdsInstanceAdmob::RequestRewardedAd() { Request(Format::Rewarded); }
void AdsInstanceAdmob::RequestOpenAds() { Request(Format::AppOpen); }

void AdsInstanceAdmob::RequestFullScreen(Format format, const std::string& id) {
  // Indexed by format: interstitial 0, app-open 1, rewarded 2. Reordering the enum would mismatch
  // this table and the one in Listen.
  static constexpr const char* kLines[] = {"AdsInstanceAdmob: RequestInterstitial", "AdsInstanceAdmob: RequestOpenAds",
                                           "AdsInstanceAdmob: CreateAndLoadRewardedAd"};
  if (format == Format::AppOpen && OpenId().empty()) {
    UIDebugLog::Log("AdsInstanceAdmob RequestOpenAds Err : OpenAdId null", LogType::Ads);
    return;
  }
  if (logFail) {
    UIDebugLog::LogFormat(LogType::Ads, "{0}{1}", kLines[static_cast<int>(format)],
                          format == Format::Interstitial ? GetLast(id, 6) : std::string());
  }
  Slot(format).state = AdsState::Requesting;
  DestroyFullScreen(format);
  // A missing ad counts as a failure even without an error. Only a non-null ad goes on to
  // OnFullScreenLoaded, which uses it without a check.
  auto answer = [me = Self(this), format](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
    if (error || !ad) {
      if (AdsInstanceAdmob* self = me.Get()) self->OnLoadFailed(format, error);
      return;
    }
    OnMainThread(me, [format, ad = std::move(ad)](AdsInstanceAdmob& self) mutable {
      self.OnFullScreenLoaded(format, std::move(ad));
    });
  };
  if (format == Format::Rewarded) {
    sdk::LoadRewardedAd(id, std::move(answer));
  } else if (format == Format::AppOpen) {
    sdk::LoadAppOpenAd(id, std::move(answer));
  } else {
    sdk::LoadInterstitialAd(id, std::move(answer));
  }
  SendRequestEvent(format, id);
}

// ---- Events ----

void AdsInstanceAdmob::OnFullScreenLoaded(Format format, std::shared_ptr<sdk::FullScreenAd> ad) {
  FullScreen(format) = std::move(ad);
  FormatSlot& slot = Slot(format);
  // A success restarts the back-off: the next failure raises this to 2, which RetryDelay lifts to
  // 3, giving 1 << 3 = 8 seconds.
  slot.retry = 1;
  slot.state = AdsState::Loaded;
  const sdk::ResponseInfo& info = FullScreen(format)->GetResponseInfo();
  slot.adapter = info.adapterClassName;
  // The id is read again only for the lines, and only when they are heard.
  const std::string last = UIDebugLog::Heard() ? GetLast(IdOf(format), 6) : std::string();
  switch (format) {
    case Format::Interstitial:
      UIDebugLog::LogFormat(LogType::Ads, "HandleOnInterstitialAdLoaded:{0} event received", last);
      Listen(format, *_interstitial);
      LogLoadSuccess(format, info.responseId);
      break;
    case Format::AppOpen:
      if (logFail) UIDebugLog::LogFormat(LogType::Ads, "HandleOnOpenAdLoaded event received: {0}", last);
      break;
    case Format::Rewarded:
      if (logFail) {
        UIDebugLog::LogFormat(LogType::Ads, "HandleRewardedAdLoaded{0} - Rewarded video loaded:{1}", last,
                              _rewardedAd->CanShowAd() ? "True" : "False");
      }
      Listen(format, *_rewardedAd);
      if (VideoLoaded()) VideoLoaded()->Invoke(true);
      LogLoadSuccess(format, info.responseId);
      break;
    default:
      break;
  }
}

void AdsInstanceAdmob::Listen(Format format, sdk::FullScreenAd& ad) {
  const Self me(this);
  // The callbacks are stored in the ad, so a captured shared pointer to it would form a cycle and
  // keep it alive.
  std::weak_ptr<sdk::FullScreenAd> weak = ad.weak_from_this();
  ad.events.opened = [me, format] {
    if (format == Format::Rewarded && me && me->logFail) UIDebugLog::Log("HandleRewardedAdsOpened", LogType::Service);
    OnMainThread(me, [format](AdsInstanceAdmob& self) { self.OnFullScreenOpened(format); });
  };
  ad.events.closed = [me, format, weak] {
    AdsInstanceAdmob* self = me.Get();
    if (format == Format::AppOpen) engine::Debug::Log("Closed app open ad");
    if (format != Format::AppOpen) PostLastScreen();
    if (self && format == Format::Rewarded && self->logFail)
      UIDebugLog::Log("HandleRewardedAdClosed", LogType::Service);
    if (self && (format == Format::Interstitial || (format == Format::Rewarded && Kernel::IsReady()))) {
      self->LogAdEvent(format, "admob_ad_close", {LogParameter(ParameterEnum::ad_source, self->Slot(format).adapter)});
    }
    OnMainThread(me, [format](AdsInstanceAdmob& s) { s.OnFullScreenClosed(format); });
  };
  ad.events.failedToShow = [me, format, weak](const sdk::AdError& error) {
    AdsInstanceAdmob* self = me.Get();
    if (self && format != Format::AppOpen) {
      std::shared_ptr<sdk::FullScreenAd> shown = weak.lock();
      self->LogAdEvent(format, "admob_ad_open_fail",
                       {LogParameter(ParameterEnum::ad_source, self->Slot(format).adapter),
                        LogParameter("ad_response_id", shown ? shown->GetResponseInfo().responseId : std::string()),
                        LogParameter("error_code", error.code)});
    }
    // The message is copied because the error is only a reference, good for the length of the
    // callback.
    OnMainThread(
        me, [format, message = error.message](AdsInstanceAdmob& s) { s.OnFullScreenFailedToShow(format, message); });
  };
  ad.events.clicked = [me, format] {
    if (AdsInstanceAdmob* self = me.Get()) self->OnClicked(format);
  };
  ad.events.paid = [me, format](const sdk::AdValue& value) {
    static constexpr AdTypeLog kTypes[] = {AdTypeLog::interstitial, AdTypeLog::app_open, AdTypeLog::rewarded_video};
    if (AdsInstanceAdmob* self = me.Get()) {
      self->HandleAdPaidEvent(value, kTypes[static_cast<int>(format)], self->Slot(format).adapter);
    }
  };
}

void AdsInstanceAdmob::OnFullScreenOpened(Format format) {
  Slot(format).state = AdsState::Showing;
  // A rewarded ad that has opened is used up, so listeners hear that no video is loaded. The flag
  // for interstitials and app-open ads is not touched for it.
  if (format == Format::Rewarded) {
    if (VideoLoaded()) VideoLoaded()->Invoke(false);
    return;
  }
  AdsManager::SetOpenAdsOrInterstitialOpened(true);
  if (logFail) {
    UIDebugLog::Log(format == Format::AppOpen ? "HandleOnOpenAdsOpened event received"
                                              : "HandleOnInterstitialAdOpening event received",
                    LogType::Ads);
  }
}

void AdsInstanceAdmob::OnFullScreenClosed(Format format) {
  Slot(format).state = AdsState::Closed;
  if (logFail && format != Format::Rewarded) {
    UIDebugLog::Log(format == Format::AppOpen ? "HandleOnOpenAdsClosed event received"
                                              : "HandleOnInterstitialAdClosed event received",
                    LogType::Ads);
  }
  // The rewarded ad stays until the next request destroys it, so a reward callback arriving soon
  // after the close can still read its response id.
  if (format != Format::Rewarded) DestroyFullScreen(format);
  if (format == Format::AppOpen) engine::Debug::Log("tovan waitToOpenFalse", this);
  RequestLater(format, 0.5f);
  // Runs beside the new request with its own wait, so the time the guard stays up does not depend
  // on how the load goes.
  StartCoroutine(LowerGuardLater(format));
}

void AdsInstanceAdmob::OnFullScreenFailedToShow(Format format, const std::string& message) {
  if (format == Format::Rewarded) {
    // The video never came on screen: nothing is open to hold the next interstitial back.
    AdsManager::SetVideoOpened(false);
    DestroyFullScreen(format);
    // A video that failed to show waits for the doubling delay, at least 8 seconds, while the
    // other formats ask again after 0.5.
    BackOff(format);
    if (logFail) {
      UIDebugLog::Log(
          engine::Format("HandleOnRewardAdFailedToShow retryDelay-{0}", RetryDelay(format, RetryAttempt(format))),
          LogType::Ads);
    }
    return;
  }
  DestroyFullScreen(format);
  Slot(format).state = AdsState::Closed;
  if (format == Format::Interstitial) PostLastScreen();
  RequestLater(format, 0.5f);
  if (logFail) {
    UIDebugLog::Log((format == Format::Interstitial ? "HandleOnInterstitialAdFailedToShow event received with message: "
                                                    : "HandleOnOpenAdsFailToShow event received with message: ") +
                        message,
                    LogType::Ads);
  }
}

// The SDK object is destroyed before the pointer is dropped. An empty member is left as it is,
// which matters because the rewarded failure path calls this directly and again through BackOff.
void AdsInstanceAdmob::DestroyFullScreen(Format format) {
  std::shared_ptr<sdk::FullScreenAd>& ad = FullScreen(format);
  if (ad) ad->Destroy();
  ad.reset();
}

engine::Routine AdsInstanceAdmob::LowerGuardLater(Format format) {
  // Waits in real time, so a pause in game time cannot leave the flag up for longer.
  co_await engine::WaitForSecondsRealtime{kGuardSeconds};
  if (format == Format::Rewarded) {
    AdsManager::SetVideoOpened(false);
  } else {
    AdsManager::SetOpenAdsOrInterstitialOpened(false);
  }
}

}  // namespace tovan
