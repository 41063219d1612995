// CustomGetTrackingScript: the scene hook through which a game may add, drop or change the parameters of ad events.
#pragma once

#include <span>
#include <vector>

#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "platform/engine/Component.h"

namespace tovan {

class CustomGetTrackingScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(CustomGetTrackingScript, engine::Behaviour)

  /// `step` is the stage of the ad event (3 request, 4 loaded, 5 load failed, 10 shown, 11 show failed, 12 closed,
  /// 13 reward earned). This base passes the parameters through unchanged, in order.
  virtual std::vector<LogParameter> GetAdmobLog(int step, std::span<const LogParameter> input, AdTypeLog adType) {
    (void)step;
    (void)adType;
    return {input.begin(), input.end()};
  }
};

}  // namespace tovan
