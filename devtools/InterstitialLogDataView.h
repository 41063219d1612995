// InterstitialLogDataView: carries the show-interstitial record that quest, daily-gift and achievement views attach
// to a claim; its placement, level and mode are set with the scene.
#pragma once

#include "platform/engine/Component.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {

class InterstitialLogDataView : public engine::Behaviour {
 public:
  TOVAN_TYPE(InterstitialLogDataView, engine::Behaviour)

  Vorel::VorelLogShowInterstitial data;
};

}  // namespace tovan
