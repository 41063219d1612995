// TradeLog: the rewarded-video record of an ad trade log.
#include "model/TradeLog.h"

#include "model/GameHooks.h"
#include "platform/core/Format.h"
#include "services/analytics/VorelLogCreator.h"

namespace tovan {

Vorel::VorelLogVideoRewarded TradeLogAds::CreateDefaultLogRewarded() const {
  const auto& getName = GameHooks::Current().getName;
  // Without the game's name lists the item type goes out as its number.
  const std::string typeName = getName ? getName(BuiltInEnumType::LogItemType, itemType) : engine::ToString(itemType);
  return VorelLogCreator::CreateDefaultLogRewarded(adsLog, typeName, itemId);
}

}  // namespace tovan
