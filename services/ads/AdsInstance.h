// AdsInstance: one ad network as the ads manager sees it: the manager hands it its callbacks and index at set-up,
// and it reports back once it is initialised and consent-ready.
//
// This holds the set-up, the ready report and the queries the manager's selection and interstitial wait use; the
// formats (banners, interstitials, rewarded videos) come with the ads work.
#pragma once

#include <string>

#include "kernel/core/BaseAction.h"
#include "platform/engine/Component.h"

namespace tovan {

class AdsInstance : public engine::Behaviour {
 public:
  TOVAN_TYPE(AdsInstance, engine::Behaviour)

  /// Banners may be requested; the manager writes it at set-up and on no-ads.
  bool showBanner = true;
  /// A default choice in the manager's selection.
  bool isDefault = true;

  bool ConsentReady() const { return _consentReady; }
  void SetConsentReady(bool ready) { _consentReady = ready; }
  bool Initialized() const { return _initialized; }
  void SetInitialized(bool initialized) { _initialized = initialized; }
  int Index() const { return _index; }

  /// Keeps the manager's readiness callback, the banner flag and the index; overrides call it first, then start
  /// the network. The callback holder belongs to the manager on the same scene object.
  virtual void SetupAction(int index, IntAction& initializedEvent, bool bannerShow);
  /// Reports ready (the readiness callback with the index) when initialised and consent-ready; nothing otherwise.
  void CheckInitialized();

  /// Switches the banner to its native form (true) or the normal one; the base keeps the form asked for.
  virtual void SwitchBanner(bool toNative) { _nativeBanner = toNative; }
  /// The banner form last asked for.
  bool NativeBanner() const { return _nativeBanner; }

  /// An interstitial is on screen.
  virtual bool IntersIsShowing() = 0;
  /// This is the network the remote mediation platform names.
  virtual bool IsRemoteActive() = 0;
  /// An interstitial is loaded and can show; the formats come with the ads work.
  virtual bool IntersIsReady() { return false; }
  /// Shows the loaded interstitial at `placement`; false when it could not.
  virtual bool ShowInters(const std::string& /*placement*/) { return false; }
  virtual void HideNative() {}

 private:
  IntAction* _initializedEvent = nullptr;
  int _index = 0;
  bool _consentReady = false;
  bool _initialized = false;
  bool _nativeBanner = false;
};

}  // namespace tovan
