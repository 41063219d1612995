// RxTogglePopProgress: a toggle whose every switch pops its progress displays: up from 0 to 1, a hold at the top,
// back down to 0. The same value again while on the way down climbs again; the other value while a pop runs is
// dropped.
#pragma once

#include "animation/bindable/BaseRxToggleAnim.h"

namespace tovan {

class RxTogglePopProgress : public BaseRxToggleAnim {
 public:
  TOVAN_TYPE(RxTogglePopProgress, BaseRxToggleAnim)

  /// Scaled seconds before the climb, and of the hold at the top.
  float delayStart = 0.0f;
  float delayAfterIn = 0.0f;
  /// Progress per second, up and down.
  float speed = 1.0f;

  void LoadComponent() override {}
  void Trigger(bool val) override;
  /// Pushes the current progress to the displays with the given direction.
  void OnChangedProgress(bool reverse);
  engine::Routine ToggleAnim(bool reverse) override;

  float Progress() const { return _progress; }
  bool Turning() const { return _turn; }

 private:
  float _progress = 0.0f;
  /// On the way down.
  bool _turn = false;
  /// The toggle value of the running pop.
  bool _currentDirection = false;
};

}  // namespace tovan
