// CopyPosition: a toggle that moves one of two objects onto the other: on puts the second where the first is,
// off puts the first where the second is.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tovan {

class CopyPosition : public ToggleScript {
 public:
  TOVAN_TYPE(CopyPosition, ToggleScript)

  engine::Ref<engine::Transform> transform1;
  engine::Ref<engine::Transform> transform2;

  void LoadComponent() override {}
  /// World positions; nothing while either object is missing.
  void Trigger(bool val) override {
    if (!transform1 || !transform2) return;
    if (val) {
      transform2->SetPosition(transform1->position());
    } else {
      transform1->SetPosition(transform2->position());
    }
  }
};

}  // namespace tovan
