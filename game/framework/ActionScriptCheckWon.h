// ActionScriptCheckWon: asks the game controller whether the board is won.
#pragma once

#include "animation/base/BaseActionScript.h"

namespace tovan {

class ActionScriptCheckWon : public BaseActionScript {
 public:
  TOVAN_TYPE(ActionScriptCheckWon, BaseActionScript)

  using BaseActionScript::StartAction;
  void StartAction() override;
  void Prepare() override {}
};

}  // namespace tovan
