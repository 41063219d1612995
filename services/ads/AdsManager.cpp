// AdsManager: the banner switch.
#include "services/ads/AdsManager.h"

#include <algorithm>

#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/settings/PlayerPrefRemote.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsInstance.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {
namespace {

bool& NotShowBannerFlag() {
  static bool notShow = false;
  static engine::StaticReset reset([] { notShow = false; });
  return notShow;
}

}  // namespace

bool AdsManager::NotShowBanner() { return NotShowBannerFlag(); }
void AdsManager::SetNotShowBanner(bool notShow) { NotShowBannerFlag() = notShow; }
bool AdsManager::NoAds() { return engine::PlayerPrefs::GetInt("NoAds", 0) == 1; }

void AdsManager::StartEnableBanner() {
  SetNotShowBanner(false);
  CheckShowBanner();
}

void AdsManager::CheckShowBanner() {
  bool noAds = IsNoAds();
  engine::Debug::Log(std::string("Vorel :CheckShowBanner :NoAds=") + (noAds ? "True" : "False"), this);
}

void AdsManager::SwitchBanner(bool toNative) {
  for (const auto& instance : _readyAdsInstances) {
    if (!instance) continue;
    instance->SwitchBanner(toNative);
    return;
  }
}

void AdsManager::EnableNoAds() {
  engine::PlayerPrefs::SetInt("NoAds", 1);
  for (const auto& instance : _adsInstances) {
    if (instance) instance->showBanner = false;
  }
  CheckShowBanner();
}

void AdsManager::Start() {
  _onAnAdsInstanceInitialized.Add([this](int index) { CheckInitialized(index); });
  ActiveAds();
  StartCoroutine(Wait(0.5f));
  SetInitialized(true);
}

void AdsManager::ActiveAds() {
  _adsInstances.clear();
  std::vector<AdsInstance*> candidates = GetComponents<AdsInstance>();
  if (candidates.size() <= 1) {
    for (AdsInstance* candidate : candidates) _adsInstances.emplace_back(candidate);
    return;
  }
  std::string key = engine::EnumName(RemoteConfigKey::mediation_platform);
  PlayerPrefRemoteString mediationPlatform(key,
                                           RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform));
  std::string platform = mediationPlatform.DefaultValueWhenEmpty();
  auto firstDefault = std::find_if(candidates.begin(), candidates.end(), [](AdsInstance* c) { return c->isDefault; });
  if (platform.empty()) {
    if (firstDefault != candidates.end()) _adsInstances.emplace_back(*firstDefault);
    return;
  }
  UIDebugLog::Log("mediation_platform is " + platform, LogType::Service);
  for (AdsInstance* candidate : candidates) {
    if (candidate->IsRemoteActive()) _adsInstances.emplace_back(candidate);
  }
  if (!_adsInstances.empty()) return;
  _adsInstances.emplace_back(firstDefault != candidates.end() ? *firstDefault : candidates.front());
}

engine::Routine AdsManager::Wait(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  for (std::size_t i = 0; i < _adsInstances.size(); ++i) {
    if (AdsInstance* instance = _adsInstances[i].Get()) {
      instance->SetupAction(static_cast<int>(i), _onAnAdsInstanceInitialized, !IsNoAds());
    }
  }
}

void AdsManager::CheckInitialized(int index) {
  if (index < 0 || index >= static_cast<int>(_adsInstances.size())) return;
  _readyAdsInstances.push_back(_adsInstances[static_cast<std::size_t>(index)]);
}

std::vector<AdsInstance*> AdsManager::ReadyAdsInstances() const {
  std::vector<AdsInstance*> ready;
  for (const auto& instance : _readyAdsInstances) {
    if (instance) ready.push_back(instance.Get());
  }
  return ready;
}

bool AdsManager::IsIntersShowing() const {
  std::vector<AdsInstance*> ready = ReadyAdsInstances();
  return std::any_of(ready.begin(), ready.end(), [](AdsInstance* instance) { return instance->IntersIsShowing(); });
}

bool AdsManager::IsInterstitialAdsReady() const {
  std::vector<AdsInstance*> ready = ReadyAdsInstances();
  return std::any_of(ready.begin(), ready.end(), [](AdsInstance* instance) { return instance->IntersIsReady(); });
}

bool AdsManager::ShowInterstitial(const std::string& placement) {
  for (AdsInstance* instance : ReadyAdsInstances()) {
    if (!instance->IntersIsReady()) continue;
    const bool shown = instance->ShowInters(placement);
    onInterstitialShown.Invoke(shown);
    return shown;
  }
  return false;
}

void AdsManager::HideNative() {
  for (AdsInstance* instance : ReadyAdsInstances()) instance->HideNative();
}

bool AdsManager::ShowInterstitial(const Vorel::VorelLogShowInterstitial& log, bool /*isOnFocus*/,
                                  bool /*conditionLevel*/, std::function<void()> actionAfterAds, int /*loadingIndex*/) {
  if (IsInterstitialAdsReady() && ShowInterstitial(log.placement)) return true;
  if (actionAfterAds) actionAfterAds();
  return false;
}

}  // namespace tovan
