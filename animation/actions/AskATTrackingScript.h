// AskATTrackingScript: the place where a phone that needs tracking consent would ask for it; this platform has no
// such consent, so it only says it ran.
#pragma once

#include "animation/base/BaseActionScript.h"
#include "platform/core/Log.h"

namespace tovan {

class AskATTrackingScript : public BaseActionScript {
 public:
  TOVAN_TYPE(AskATTrackingScript, BaseActionScript)

  using BaseActionScript::StartAction;
  void StartAction() override { engine::Debug::Log("AskATTrackingScript"); }
  void Prepare() override {}
};

}  // namespace tovan
