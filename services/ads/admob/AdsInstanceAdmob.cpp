// AdsInstanceAdmob: SDK callbacks arrive on the SDK's context; each is posted to the main thread and dropped there
// once the instance is gone.
#include "services/ads/admob/AdsInstanceAdmob.h"

#include <algorithm>
#include <utility>

#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/engine/Dispatcher.h"
#include "platform/sdk/MobileAds.h"
#include "services/ads/AdsManager.h"

namespace tovan {
namespace {

using sdk::FullScreenFormat;

/// The longest wait between two load attempts of one format.
constexpr float kMaxRetrySeconds = 64.0f;

using Self = engine::Ref<AdsInstanceAdmob>;

/// Runs `call` on the main thread at the next frame, while the instance lives.
template <class F>
void OnMainThread(const Self& self, F call) {
  engine::Dispatcher::Post([self, call = std::move(call)]() mutable {
    if (AdsInstanceAdmob* alive = self.Get()) call(*alive);
  });
}

const char* FormatName(FullScreenFormat format) {
  return format == FullScreenFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

void AdsInstanceAdmob::SetupAction(int index, IntAction& initialized, BooleanAction& videoLoaded,
                                   BaseAction<>& videoRewarded, BooleanAction& bannerShown, bool bannerShow) {
  AdsInstance::SetupAction(index, initialized, videoLoaded, videoRewarded, bannerShown, bannerShow);
  sdk::MobileAds::Initialize([me = Self(this)](const sdk::InitializationStatus& status) {
    OnMainThread(me, [adapters = status.adapters](AdsInstanceAdmob& self) {
      for (const sdk::AdapterStatus& adapter : adapters) {
        UIDebugLog::Log("adapter " + adapter.name + (adapter.ready ? " ready" : " not ready"), LogType::Ads);
      }
      self.SetInitialized(true);
      self.SetConsentReady(true);
      self.CheckInitialized();
      self.Request(FullScreenFormat::Interstitial);
      self.Request(FullScreenFormat::Rewarded);
    });
  });
}

bool AdsInstanceAdmob::IsRemoteActive() {
  return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform) == "admob";
}

bool AdsInstanceAdmob::CanShow(const Slot& slot) {
  return slot.state == AdsState::Loaded && slot.ad && slot.ad->CanShowAd();
}

AdsInstanceAdmob::Slot& AdsInstanceAdmob::SlotOf(FullScreenFormat format) {
  return format == FullScreenFormat::Rewarded ? _rewarded : _interstitial;
}

std::string AdsInstanceAdmob::AdUnitId(FullScreenFormat format) const {
  const bool rewarded = format == FullScreenFormat::Rewarded;
  std::string id = RemoteConfigHelper::GetValueString(
      rewarded ? RemoteConfigKey::admob_rewarded_ad_id : RemoteConfigKey::admob_inter_ad_id, false);
  if (testAds || id.empty()) {
    id = rewarded ? sdk::MobileAds::kSampleRewardedId : sdk::MobileAds::kSampleInterstitialId;
  }
  return id;
}

void AdsInstanceAdmob::Request(FullScreenFormat format) {
  Slot& slot = SlotOf(format);
  if (slot.state == AdsState::Requesting || slot.state == AdsState::Showing) return;
  slot.state = AdsState::Requesting;
  auto answer = [me = Self(this), format](std::shared_ptr<sdk::FullScreenAd> ad, std::optional<sdk::AdError> error) {
    OnMainThread(me, [format, ad = std::move(ad), failed = error.has_value()](AdsInstanceAdmob& self) mutable {
      if (failed) {
        self.OnLoadFailed(format);
      } else {
        self.OnLoaded(format, std::move(ad));
      }
    });
  };
  if (format == FullScreenFormat::Rewarded) {
    sdk::LoadRewardedAd(AdUnitId(format), std::move(answer));
  } else {
    sdk::LoadInterstitialAd(AdUnitId(format), std::move(answer));
  }
}

void AdsInstanceAdmob::OnLoaded(FullScreenFormat format, std::shared_ptr<sdk::FullScreenAd> ad) {
  Slot& slot = SlotOf(format);
  if (!ad) return OnLoadFailed(format);
  slot.ad = std::move(ad);
  slot.state = AdsState::Loaded;
  slot.failures = 0;
  Listen(format, *slot.ad);
  if (format == FullScreenFormat::Rewarded && VideoLoaded()) VideoLoaded()->Invoke(true);
}

void AdsInstanceAdmob::OnLoadFailed(FullScreenFormat format) {
  Slot& slot = SlotOf(format);
  slot.state = AdsState::Failed;
  const float wait = std::min(kMaxRetrySeconds, static_cast<float>(1 << std::min(slot.failures, 6)));
  ++slot.failures;
  UIDebugLog::Log(std::string(FormatName(format)) + " failed to load, retry in " + std::to_string(wait) + "s",
                  LogType::Ads);
  StartCoroutine(RequestLater(format, wait));
}

void AdsInstanceAdmob::Listen(FullScreenFormat format, sdk::FullScreenAd& ad) {
  const Self me(this);
  ad.events.opened = [me, format] { OnMainThread(me, [format](AdsInstanceAdmob& s) { s.OnOpened(format); }); };
  ad.events.closed = [me, format] {
    OnMainThread(me, [format](AdsInstanceAdmob& s) { s.OnFinished(format, AdsState::Closed); });
  };
  ad.events.failedToShow = [me, format](const sdk::AdError& error) {
    OnMainThread(me, [format, message = error.message](AdsInstanceAdmob& s) {
      UIDebugLog::Log(std::string(FormatName(format)) + " failed to show: " + message, LogType::Ads);
      s.OnFinished(format, AdsState::Failed);
    });
  };
}

void AdsInstanceAdmob::ShowInterstitial(bool /*isOnFocus*/) {
  if (!CanShow(_interstitial)) return;
  _interstitial.ad->Show();
}

void AdsInstanceAdmob::ShowVideoAds() {
  if (!CanShow(_rewarded)) return;
  _rewarded.ad->Show([me = Self(this)](const sdk::Reward&) {
    OnMainThread(me, [](AdsInstanceAdmob& self) {
      if (BaseAction<>* rewarded = self.VideoRewarded()) rewarded->Invoke();
    });
  });
}

void AdsInstanceAdmob::LoadVideoAds() { Request(FullScreenFormat::Rewarded); }

void AdsInstanceAdmob::OnOpened(FullScreenFormat format) {
  SlotOf(format).state = AdsState::Showing;
  SetGuard(format, true);
}

void AdsInstanceAdmob::OnFinished(FullScreenFormat format, AdsState state) {
  Slot& slot = SlotOf(format);
  if (slot.ad) slot.ad->Destroy();
  slot.ad.reset();
  slot.state = state;
  if (format == FullScreenFormat::Rewarded && VideoLoaded()) VideoLoaded()->Invoke(false);
  StartCoroutine(LowerGuardLater(format));
  Request(format);
}

void AdsInstanceAdmob::SetGuard(FullScreenFormat format, bool opened) {
  if (format == FullScreenFormat::Rewarded) {
    AdsManager::SetVideoOpened(opened);
  } else {
    AdsManager::SetOpenAdsOrInterstitialOpened(opened);
  }
}

engine::Routine AdsInstanceAdmob::LowerGuardLater(FullScreenFormat format) {
  co_await engine::WaitForSecondsRealtime{kGuardSeconds};
  SetGuard(format, false);
}

engine::Routine AdsInstanceAdmob::RequestLater(FullScreenFormat format, float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  Request(format);
}

void AdsInstanceAdmob::RequestNewAds() {
  for (FullScreenFormat format : {FullScreenFormat::Interstitial, FullScreenFormat::Rewarded}) {
    Slot& slot = SlotOf(format);
    if (slot.state == AdsState::Showing || slot.state == AdsState::Requesting) continue;
    if (slot.ad) slot.ad->Destroy();
    slot.ad.reset();
    slot.state = AdsState::NotStart;
    if (format == FullScreenFormat::Rewarded && VideoLoaded()) VideoLoaded()->Invoke(false);
    Request(format);
  }
}

void AdsInstanceAdmob::ShowDebugger() { UIDebugLog::Log("the ad inspector is not available", LogType::Ads); }

}  // namespace tovan
