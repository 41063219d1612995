// TweenDisplayScriptProgress: a counting display that counts frame by frame at a speed (optionally accelerating)
// and moves progress bars smoothly; changes that arrive while it counts join the running count.
#pragma once

#include "binding/animators/TweenDisplayScript.h"
#include "platform/engine/Routine.h"

namespace tovan {

class TweenDisplayScriptProgress : public TweenDisplayScript {
 public:
  TOVAN_TYPE(TweenDisplayScriptProgress, TweenDisplayScript)

  ProgressList progresses;
  /// On while counting.
  ToggleList toggleOnTweens;
  /// On when a count ends.
  ToggleList onTweenAnimComplete;
  /// Seconds (scaled) before a count starts.
  float delay = 0.0f;
  /// Units per second.
  float speed = 10.0f;
  /// Seconds of ResetValue2's rise.
  float time = 2.0f;
  /// Units per second squared added to the speed while counting up.
  float velocity = 0.0f;

  bool IsBusy() const { return _busy; }

  /// Every bar gets `t`.
  void Progress(float t);
  void SetDisplayValue(int value) override;
  void SetTo(int value) override;
  /// The targets again, then counts (always returns 0).
  float DoAdd(int val) override;
  /// SetTo(0), then only the bars rise toward value / TargetValue at `speed`.
  void ResetValue(int value) override;
  /// SetTo(0), then the bars rise linearly over `time` seconds.
  void ResetValue2(int value) override;
  /// SetTo(0), then DoAdd(value).
  void ResetValue3(int value) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  /// `value` / TargetValue, or `whenNoTarget` without a positive target.
  float Fraction(float value, float whenNoTarget) const;
  engine::Routine Counting();
  engine::Routine BarsTo(float to);
  engine::Routine BarsOver(float to);

  bool _busy = false;
  /// Still to count.
  float _add = 0.0f;
};

}  // namespace tovan
