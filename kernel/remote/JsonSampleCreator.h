// JsonSampleCreator: a developer component holding sample by-level tables, to log them in the JSON form that the
// remote configuration publishes.
#pragma once

#include "kernel/remote/ByLevelCollection.h"
#include "platform/engine/Component.h"

namespace tovan {

class JsonSampleCreator : public engine::Behaviour {
 public:
  TOVAN_TYPE(JsonSampleCreator, engine::Behaviour)

  IntByLevelCollection interstitialTimeGapByLevel;
  StringByLevelCollection rewardedAdIdByLevel;
  int test1 = 0;

  /// Logs both tables as JSON.
  void LogTimeGap() const;
};

}  // namespace tovan
