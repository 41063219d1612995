// AdsService: the stored no-ads mark.
#include "kernel/services/AdsService.h"

#include "platform/storage/PlayerPrefs.h"

namespace tovan {

bool AdsService::NoAds() { return engine::PlayerPrefs::GetInt("NoAds", 0) == 1; }

}  // namespace tovan
