// BaseAdsRewardButton: the placement name.
#include "binding/buttons/BaseAdsRewardButton.h"

#include "game/framework/BaseGameControllerExtension.h"

namespace tovan {

// Looks the name up in the LogPlacement family, so a derived button need only supply its record.
std::string BaseAdsRewardButton::GetPlacementName() const {
  return BaseGameControllerExtension::GetName(BuiltInEnumType::LogPlacement, AdsLog().placement);
}

}  // namespace tovan
