// AdsInstanceServingNothing: the remote platform that names the iron-source network.
#include "services/ads/AdsInstanceServingNothing.h"

#include "kernel/remote/RemoteConfigHelper.h"

namespace tovan {

bool AdsInstanceIronSource::IsRemoteActive() {
  return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform) == "iron_source";
}

}  // namespace tovan
