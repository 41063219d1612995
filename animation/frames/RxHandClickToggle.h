// RxHandClickToggle: a toggle that picks what the frame script on its object plays when switched on (a click) and
// when switched off (idle).
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "animation/frames/RxFrameAnimationScript.h"
#include "platform/engine/Ref.h"

namespace tovan {

class RxHandClickToggle : public ToggleScript {
 public:
  TOVAN_TYPE(RxHandClickToggle, ToggleScript)

  enum class FramePlayType : int { PingPongOnce = 0, Once = 1, OnceReverse = 2, Idle = 3, PingOnce = 4 };

  struct ClickData {
    FramePlayType type = FramePlayType::PingPongOnce;
    /// The sequence index.
    int index = 0;
  };

  engine::Ref<RxFrameAnimationScript> frameAnimationScript;
  ClickData whenClick;
  ClickData whenIdle;

  /// Finds the frame script on its own object.
  void LoadComponent() override;
  /// `whenClick` when on, `whenIdle` when off; a type outside the five is a std::out_of_range.
  void Trigger(bool val) override;
};

}  // namespace tovan
