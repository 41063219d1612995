// AdsInstanceAdmob: the adaptive banner across the bottom and the medium-rectangle native banner, loaded in advance
// and kept hidden until the ads manager switches to it. Their delays run on game time.
#include <utility>

#include "kernel/core/UIDebugLog.h"
#include "platform/engine/Device.h"
#include "platform/engine/Dispatcher.h"
#include "platform/sdk/MobileAds.h"
#include "services/ads/AdsManager.h"
#include "services/ads/admob/AdsInstanceAdmob.h"

namespace tovan {
namespace {

using Self = engine::Ref<AdsInstanceAdmob>;
using Format = AdsInstanceAdmob::Format;

// Loads and switches two banner formats through one shared path, with a Format argument that picks
// the view and the state slot. A request passes the shared checks and BannerMayRequest, then
// RequestBannerView builds a view, attaches its events and starts the load. SDK events come back
// through the callbacks set in Listen and change the slot's state. For these formats Loaded means
// on screen and Hidden means loaded but out of sight, so showing and hiding swap the two. A close
// destroys the view and schedules a new request.
const char* StateName(AdsInstance::AdsState state) {
  // The names are picked by the enum's numeric value, so they must stay in the order of AdsState.
  static constexpr const char* kNames[] = {"NotStart", "Requesting", "Failed", "Loaded", "Showing", "Closed", "Hidden"};
  return kNames[static_cast<int>(state)];
}

// Requesting, Loaded and Hidden give false, so repeated checks neither restart a load in flight
// nor replace a banner that is already there.
bool NeedsRequest(AdsInstance::AdsState state) {
  return state == AdsInstance::AdsState::NotStart || state == AdsInstance::AdsState::Failed ||
         state == AdsInstance::AdsState::Closed;
}

}  // namespace

std::shared_ptr<sdk::BannerView>& AdsInstanceAdmob::View(Format format) {
  return format == Format::NativeBanner ? _nativeBannerView : _bannerView;
}

// ---- The ads manager's operations ----

void AdsInstanceAdmob::CheckShowBanner() {
  if (NeedsRequest(StateOf(Format::Banner))) RequestBanner();
  CheckShowNativeBanner();
}

void AdsInstanceAdmob::CheckShowNativeBanner() {
  if (NeedsRequest(StateOf(Format::NativeBanner))) RequestNativeBanner();
}

bool AdsInstanceAdmob::BannerIsShowing() {
  UIDebugLog::Log(StateName(StateOf(Format::Banner)), LogType::Ads);
  return StateOf(Format::Banner) == AdsState::Loaded;
}

void AdsInstanceAdmob::HideBanner() {
  if (OnBannerShow()) OnBannerShow()->Invoke(false);
  if (StateOf(Format::Banner) != AdsState::Loaded) return;
  if (_bannerView) _bannerView->Hide();
  Slot(Format::Banner).state = AdsState::Hidden;
}

void AdsInstanceAdmob::ShowBanner() {
  const bool hidden = StateOf(Format::Banner) == AdsState::Hidden;
  if (OnBannerShow()) OnBannerShow()->Invoke(hidden);
  if (!hidden) return;
  if (_bannerView) _bannerView->Show();
  Slot(Format::Banner).state = AdsState::Loaded;
}

void AdsInstanceAdmob::DestroyBanner() {
  // NotStart is set before the listeners run, so a handler that asks for the state sees no banner.
  // It also lets CheckShowBanner request a new one.
  Slot(Format::Banner).state = AdsState::NotStart;
  if (OnBannerShow()) OnBannerShow()->Invoke(false);
  DestroyView(Format::Banner);
}

void AdsInstanceAdmob::DestroyNativeBanner() {
  Slot(Format::NativeBanner).state = AdsState::NotStart;
  if (OnBannerShow()) OnBannerShow()->Invoke(false);
  DestroyView(Format::NativeBanner);
}

bool AdsInstanceAdmob::IsNativeReady() {
  const AdsState state = StateOf(Format::NativeBanner);
  return state == AdsState::Loaded || state == AdsState::Hidden;
}

void AdsInstanceAdmob::HideNativeBanner() {
  if (StateOf(Format::NativeBanner) != AdsState::Loaded) return;
  if (_nativeBannerView) _nativeBannerView->Hide();
  Slot(Format::NativeBanner).state = AdsState::Hidden;
}

void AdsInstanceAdmob::ShowNativeBanner() {
  if (StateOf(Format::NativeBanner) != AdsState::Hidden) return;
  if (_nativeBannerView) _nativeBannerView->Show();
  Slot(Format::NativeBanner).state = AdsState::Loaded;
}

// ---- Requests ----

void AdsInstanceAdmob::RequestBanner() { Request(Format::Banner); }
void AdsInstanceAdmob::RequestNativeBanner() { Request(Format::NativeBanner); }

bool AdsInstanceAdmob::BannerMayRequest(Format format) {
  if (AdsManager::NoAds()) {
    UIDebugLog::Log("Banner not show NoAds", LogType::Ads);
    return false;
  }
  if (AdsManager::NotShowBanner()) {
    UIDebugLog::Log(format == Format::Banner ? "Banner not show NotShowBanner" : "NativeBanner not showNotShowBanner",
                    LogType::Ads);
    return false;
  }
  // Resetting to NotStart lets the next check ask again once showBanner is on. The two refusals
  // above leave the state as it was, and none of the three schedules a retry.
  if (!showBanner) {
    Slot(format).state = AdsState::NotStart;
    return false;
  }
  // RequestBannerView destroys the current view, so a second request during Requesting would throw
  // away the load in flight.
  return StateOf(format) != AdsState::Requesting && Initialized();
}

void AdsInstanceAdmob::RequestBannerView(Format format, const std::string& id) {
  if (logFail) {
    UIDebugLog::Log(std::string(format == Format::Banner ? "AdsInstanceAdmob: RequestBanner"
                                                         : "AdsInstanceAdmob: RequestNativeBanner") +
                        GetLast(id, 6),
                    LogType::Ads);
  }
  DestroyView(format);
  sdk::AdSize size = sdk::AdSize::MediumRectangle();
  // A screen 1080 pixels wide at 480 dpi gives 1080 * 160 / 480 = 360; the cast drops any
  // fraction.
  if (format == Format::Banner) {
    // The full screen width in density-independent pixels, in the current orientation.
    size = sdk::AdSize::AnchoredAdaptive(
        static_cast<int>(static_cast<float>(engine::Screen::width()) * 160.0f / engine::Screen::dpi()));
    _adaptiveSize = size;
  }
  std::shared_ptr<sdk::BannerView>& view = View(format);
  view = std::make_shared<sdk::BannerView>(id, size, sdk::AdPosition::Bottom);
  // The callbacks are attached before LoadAd so that no answer can arrive unheard.
  Listen(format, *view);
  view->LoadAd();
  Slot(format).state = AdsState::Requesting;
  SendRequestEvent(format, id);
}

// ---- Events ----

void AdsInstanceAdmob::Listen(Format format, sdk::BannerView& view) {
  // The callbacks hold this reference instead of a plain pointer and test it when they run,
  // because the SDK may answer after the instance is gone.
  const Self me(this);
  view.events.loaded = [me, format] { OnMainThread(me, [format](AdsInstanceAdmob& s) { s.OnBannerLoaded(format); }); };
  // OnLoadFailed sends its analytics at once and posts the rest itself, so it is not wrapped in
  // OnMainThread.
  view.events.loadFailed = [me, format](const sdk::AdError& error) {
    if (AdsInstanceAdmob* self = me.Get()) self->OnLoadFailed(format, error);
  };
  view.events.opened = [me, format] { OnMainThread(me, [format](AdsInstanceAdmob& s) { s.OnBannerOpened(format); }); };
  view.events.closed = [me, format] {
    if (AdsInstanceAdmob* self = me.Get()) {
      // The response id is read here because OnBannerClosed destroys the view that holds it.
      const std::shared_ptr<sdk::BannerView>& shown = self->View(format);
      self->LogAdEvent(format, "admob_ad_close",
                       {LogParameter("ad_response_id", shown ? shown->GetResponseInfo().responseId : std::string()),
                        LogParameter(ParameterEnum::ad_source, self->Slot(format).adapter)});
    }
    OnMainThread(me, [format](AdsInstanceAdmob& s) { s.OnBannerClosed(format); });
  };
  view.events.clicked = [me, format] {
    if (AdsInstanceAdmob* self = me.Get()) self->OnClicked(format);
  };
  view.events.paid = [me, format](const sdk::AdValue& value) {
    if (AdsInstanceAdmob* self = me.Get()) {
      self->HandleAdPaidEvent(value, format == Format::Banner ? AdTypeLog::banner : AdTypeLog::native_banner,
                              self->Slot(format).adapter);
    }
  };
}

void AdsInstanceAdmob::OnBannerLoaded(Format format) {
  Slot(format).state = AdsState::Loaded;
  const std::shared_ptr<sdk::BannerView>& view = View(format);
  if (format == Format::NativeBanner) {
    UIDebugLog::Log("on NativeBanner Load:" + GetLast(NativeBannerId(), 6), LogType::Service);
    if (view) Slot(format).adapter = view->GetResponseInfo().adapterClassName;
    // HideNativeBanner acts only on Loaded, so it depends on the state set at the top of this
    // method; the slot goes straight on to Hidden.
    HideNativeBanner();
    if (view) LogLoadSuccess(format, view->GetResponseInfo().responseId);
    return;
  }
  const std::string id = BannerId();
  if (_lastBanner != id) {
    _lastBanner = id;
    UIDebugLog::Log("HandleBannerAdLoaded=" + GetLast(id, 6), LogType::Ads);
  }
  if (OnBannerShow()) OnBannerShow()->Invoke(true);
  if (!view) return;
  AdsManager::SetBannerHeight(view->GetHeightInPixels());
  Slot(format).adapter = view->GetResponseInfo().adapterClassName;
  LogLoadSuccess(format, view->GetResponseInfo().responseId);
}

void AdsInstanceAdmob::OnBannerOpened(Format format) {
  if (format == Format::NativeBanner) {
    if (logFail) UIDebugLog::Log("HandleNativeBannerAdOpened event received", LogType::Ads);
    return;
  }
  AdsManager::SetBannerOpened(true);
  BannerShownLater(false, 0.1f);
  if (logFail) UIDebugLog::Log("HandleBannerAdOpened event received", LogType::Ads);
}

void AdsInstanceAdmob::OnBannerClosed(Format format) {
  if (format == Format::NativeBanner) {
    DestroyNativeBanner();
    RequestLater(format, 0.5f);
    if (logFail) UIDebugLog::Log("HandleNativeBannerAdClosed event received", LogType::Ads);
    return;
  }
  // The old view goes before the half-second wait starts, and DestroyBanner leaves NotStart, which
  // BannerMayRequest accepts when the request comes.
  DestroyBanner();
  RequestLater(format, 0.5f);
  BannerShownLater(false, 0.1f);
  if (logFail) UIDebugLog::Log("HandleBannerAdClosed event received", LogType::Ads);
  // The opened flag comes down 5 seconds of game time after the close. It is set through a static
  // call, so the task needs no reference to the instance.
  StartCoroutine(IeAfter(5.0f, [] { AdsManager::SetBannerOpened(false); }));
}

void AdsInstanceAdmob::DestroyView(Format format) {
  std::shared_ptr<sdk::BannerView>& view = View(format);
  if (view) view->Destroy();
  view.reset();
}

void AdsInstanceAdmob::BannerShownLater(bool shown, float seconds) {
  // The instance and its listener are looked up when the wait ends, since either may be gone by
  // then.
  StartCoroutine(IeAfter(seconds, [me = Self(this), shown] {
    if (AdsInstanceAdmob* self = me.Get(); self && self->OnBannerShow()) self->OnBannerShow()->Invoke(shown);
  }));
}

// The callable is taken by value: the coroutine frame must own it across the wait, as a reference
// to the caller's temporary would dangle.
engine::Routine AdsInstanceAdmob::IeAfter(float seconds, std::function<void()> then) {
  co_await engine::WaitForSeconds{seconds};
  then();
}

}  // namespace tovan
