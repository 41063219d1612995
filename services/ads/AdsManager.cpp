// AdsManager: the banner switch.
#include "services/ads/AdsManager.h"

#include "platform/core/Log.h"
#include "platform/engine/Statics.h"
#include "platform/storage/PlayerPrefs.h"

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

}  // namespace tovan
