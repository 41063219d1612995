// ActionScriptRentFx: rents a pooled interface effect at its own place, once or several times a set interval apart.
#pragma once

#include "animation/base/BaseActionScript.h"

namespace tovan {

class ActionScriptRentFx : public BaseActionScript {
 public:
  TOVAN_TYPE(ActionScriptRentFx, BaseActionScript)

  /// The effect key of the pools; 0 rents nothing.
  int effect = 0;
  /// Seconds of game time before the first rent.
  float delay = 0.0f;
  /// Below 2: one rent after the delay; else this many, `interval` apart, the first `interval` after the delay.
  int times = 1;
  float interval = 0.1f;

  using BaseActionScript::StartAction;
  void StartAction() override;
  void Prepare() override {}

 private:
  /// Under the pool manager's interface-effect parent, at this script's world position, unturned, at local z 0.
  void Rent();
};

}  // namespace tovan
