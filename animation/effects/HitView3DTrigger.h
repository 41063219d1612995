// HitView3DTrigger: runs action scripts on every trigger entry of its object, the targeted ones aimed at the
// entering object.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseActionScript;
class BaseActionScriptTransform;

class HitView3DTrigger : public BaseFrameworkView {
 public:
  TOVAN_TYPE(HitView3DTrigger, BaseFrameworkView)

  std::vector<engine::Ref<BaseActionScript>> scripts;
  std::vector<engine::Ref<BaseActionScriptTransform>> scriptsWithTarget;

 protected:
  /// Listens for the view's whole life.
  void Register() override;
};

}  // namespace tovan
