// JsonSampleCreator: the samples as JSON.
#include "kernel/remote/JsonSampleCreator.h"

#include "platform/core/Log.h"

namespace tovan {

void JsonSampleCreator::LogTimeGap() const {
  engine::Debug::Log(engine::ToJsonText(interstitialTimeGapByLevel), this);
  engine::Debug::Log(engine::ToJsonText(rewardedAdIdByLevel), this);
}

}  // namespace tovan
