// ProgressScript and ProgressScriptInt: the bases of the progress displays. A float (normally 0 to 1) or an int
// with a target arrives, the member applies it (Trigger) and the value goes on down a chain of other displays.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tovan {

class ProgressScript;
class ProgressScriptInt;

using ProgressList = std::vector<engine::Ref<ProgressScript>>;
using ProgressIntList = std::vector<engine::Ref<ProgressScriptInt>>;

/// part / whole in float, 0 when the whole is 0 or less: a display never receives an infinite or undefined value.
float ProgressFraction(int part, int whole);

class ProgressScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ProgressScript, BaseFrameworkView)

  /// Receive every value this one receives.
  ProgressList others;
  /// With the flag set, an animated rise takes (rise / 100) seconds, but at least `timeClamp`; the int is not read.
  IntBool useSpeed{100, false};
  /// The shortest animated rise in the speed mode, in seconds.
  float timeClamp = 0.2f;
  /// An inspector label.
  int abc = 0;

  /// Trigger, then every entry of `others`.
  void OnChanged(float value);
  /// A rise animates over `time` scaled seconds (see useSpeed); a fall or no change applies at once.
  void OnChangedTween(float value, float time);
  /// OnChanged(percent / 100).
  void OnProgress100(int percent);
  float Last() const { return _last; }
  bool IsTweening() const { return _tween.IsRunning(); }

  /// Applies the value; the base keeps it.
  virtual void Trigger(float value) { _last = value; }
  /// An animated toggle's progress (reversed on the way back); the base forwards it to `others`.
  virtual void TriggerToggle(float value, bool reverse);

 private:
  engine::Coroutine _tween;
  float _last = 0.0f;
};

class ProgressScriptInt : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ProgressScriptInt, BaseFrameworkView)

  ProgressIntList intProgresses;
  /// Receive value / Target (0 while the target is 0 or less).
  ProgressList progresses;

  virtual int Target() const { return _target; }
  virtual void SetTarget(int target) { _target = target; }
  /// The last value reached the target.
  virtual bool IsFinish() const { return _last >= Target(); }
  /// Keeps the value, passes it to intProgresses, applies it and gives the fraction to progresses.
  virtual void OnChanged(int value);
  virtual void Trigger(int value) = 0;

  int Last() const { return _last; }

 private:
  int _target = 0;
  int _last = 0;
};

}  // namespace tovan
