// RectPosCopyFromWorld: a toggle that moves interface elements onto one of two world anchors, the on or the off
// one, optionally keeping their own anchored x or y.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class RectPosCopyFromWorld : public ToggleScript {
 public:
  TOVAN_TYPE(RectPosCopyFromWorld, ToggleScript)

  engine::Ref<engine::Transform> tfOn;
  engine::Ref<engine::Transform> tfOff;
  /// Scaled seconds before the move; at once at 0 or less.
  float delay = 0.0f;
  bool keepX = false;
  bool keepY = false;
  std::vector<engine::Ref<engine::ui::RectTransform>> targets;
  /// Trigger(true) at start.
  bool setOnStart = false;

  /// Nothing to load.
  void LoadComponent() override {}
  /// Every target onto the on or the off anchor, now or after the delay.
  void Trigger(bool val) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void MoveOnto(const engine::Transform* anchor);

  rx::Disposable _pending;
};

}  // namespace tovan
