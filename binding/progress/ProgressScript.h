// ProgressScript and ProgressScriptInt: the bases of the progress displays. A float (normally 0 to 1) or an int
// with a target arrives, the member applies it (Trigger) and the value goes on down a chain of other displays.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ProgressScript;
class ProgressScriptInt;

using ProgressList = std::vector<engine::Ref<ProgressScript>>;
using ProgressIntList = std::vector<engine::Ref<ProgressScriptInt>>;

class ProgressScript : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ProgressScript, BaseFrameworkView)

  /// Receive every value this one receives.
  ProgressList others;

  /// Trigger, then every entry of `others`.
  void OnChanged(float value);
  float Last() const { return _last; }

  /// Applies the value; the base keeps it.
  virtual void Trigger(float value) { _last = value; }
  /// An animated toggle's progress (reversed on the way back); the base forwards it to `others`.
  virtual void TriggerToggle(float value, bool reverse);

 private:
  float _last = 0.0f;
};

class ProgressScriptInt : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ProgressScriptInt, BaseFrameworkView)

  ProgressIntList intProgresses;
  /// Receive value / Target.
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
