// AdsInstance: one ad network as the ads manager sees it: the manager hands it its callbacks and index at set-up,
// and from then on speaks to the network only through these operations.
#pragma once

#include <string>

#include "kernel/core/BaseAction.h"
#include "platform/engine/Component.h"

namespace tovan {

class AdsInstance : public engine::Behaviour {
 public:
  TOVAN_TYPE(AdsInstance, engine::Behaviour)

  /// The state of one ad format.
  enum class AdsState { NotStart = 0, Requesting = 1, Failed = 2, Loaded = 3, Showing = 4, Closed = 5, Hidden = 6 };

  /// Test ads are wanted.
  bool testAds = false;
  /// Banners may be requested; the manager writes it at set-up and on no-ads.
  bool showBanner = true;
  /// A default choice in the manager's selection.
  bool isDefault = true;
  /// The native banner, not the standard one, is the one shown.
  bool isNative = false;

  /// Native banners are requested only while the remote "load_native_ads" is on.
  virtual bool LoadNative() const;
  virtual bool ConsentReady() const { return _consentReady; }
  virtual void SetConsentReady(bool ready) { _consentReady = ready; }
  virtual bool Initialized() const { return _initialized; }
  virtual void SetInitialized(bool initialized) { _initialized = initialized; }

  /// Keeps the manager's callbacks, the banner flag and the index; overrides call it first, then start the network.
  /// The callback holders belong to the manager on the same scene object.
  virtual void SetupAction(int index, IntAction& initialized, BooleanAction& videoLoaded, BaseAction<>& videoRewarded,
                           BooleanAction& bannerShown, bool bannerShow);
  /// (Re)runs the consent flow.
  virtual void LoadGDPR() {}
  virtual void OnTrackingYes(bool /*yes*/) {}
  virtual void FillTestAdsId() {}
  virtual void EnableTestAds() { testAds = true; }
  virtual void ShowId() {}
  /// Shows the loaded rewarded video; whether it started (a video that cannot show reports false).
  virtual bool ShowVideoAds() = 0;
  virtual void LoadVideoAds() = 0;
  virtual bool IsVideoAdsReady() = 0;
  /// An interstitial, or the network's substitute for one, can show now.
  virtual bool IsInterstitialReady() = 0;
  /// `isOnFocus` marks the request made on return to the app; whether an ad was shown.
  virtual bool ShowInterstitial(bool isOnFocus) = 0;
  virtual void CheckShowBanner() = 0;
  virtual bool BannerIsShowing() = 0;
  virtual bool IntersIsShowing() = 0;
  virtual bool VideoIsShowing() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool IsInitialized() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideNativeBanner() = 0;
  virtual void ShowNativeBanner() = 0;
  virtual bool IsNativeReady() = 0;
  /// This is the network the remote mediation platform names.
  virtual bool IsRemoteActive() = 0;
  virtual void HideNative() { HideNativeBanner(); }
  /// Switches to the native banner (only when one is loaded) or back to the standard one; whether it switched.
  virtual bool SwitchNativeBanner(bool toNative);
  /// Drops the loaded ads and requests them anew.
  virtual void RequestNewAds() = 0;
  /// Opens the network's ad inspector.
  virtual void ShowDebugger() = 0;

  /// Reports ready (the readiness callback with the index) when initialised and consent-ready; nothing otherwise.
  void CheckInitialized();
  int Index() const { return _index; }

  /// The last `tailLength` characters of `text`; empty when the text is shorter.
  static std::string GetLast(const std::string& text, std::size_t tailLength);

 protected:
  IntAction* InitializedEvent() const { return _initializedEvent; }
  BaseAction<>* VideoRewarded() const { return _videoRewarded; }
  BooleanAction* OnBannerShow() const { return _onBannerShow; }
  BooleanAction* VideoLoaded() const { return _videoLoaded; }

 private:
  IntAction* _initializedEvent = nullptr;
  BaseAction<>* _videoRewarded = nullptr;
  BooleanAction* _onBannerShow = nullptr;
  BooleanAction* _videoLoaded = nullptr;
  int _index = 0;
  bool _consentReady = false;
  bool _initialized = false;
};

}  // namespace tovan
