// ActionScriptSetActive: switches a list of scene objects on or off.
#pragma once

#include <vector>

#include "animation/base/BaseActionScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ActionScriptSetActive : public BaseActionScript {
 public:
  TOVAN_TYPE(ActionScriptSetActive, BaseActionScript)

  bool active = false;
  std::vector<engine::Ref<engine::GameObject>> targets;

  using BaseActionScript::StartAction;
  void StartAction() override {
    for (const auto& target : targets) {
      if (target) target->SetActive(active);
    }
  }
  void Prepare() override {}
};

}  // namespace tovan
