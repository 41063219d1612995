// BaseRxToggleAnim: a toggle whose change is an animation over time that drives progress bars. One animation runs at
// a time; a change that arrives meanwhile is dropped.
#pragma once

#include "animation/bindable/ProgressScript.h"
#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class BaseRxToggleAnim : public ToggleScript {
 public:
  TOVAN_TYPE(BaseRxToggleAnim, ToggleScript)

  /// The progress bars the animation drives.
  ProgressList progressScripts;
  /// A subclass may keep its running animation here; ResetAnim disposes it.
  rx::Disposable Disposable;

  /// An animation runs.
  bool IsTweening() const { return _isTweening; }
  void SetIsTweening(bool tweening) { _isTweening = tweening; }

  /// Starts ToggleAnim(val) on this object unless one runs.
  void Trigger(bool val) override;
  /// Stops the animation, disposes Disposable and sets every bar to progress 0, forward.
  virtual void ResetAnim();
  /// Every progress bar gets the progress.
  virtual void UpdateValue(bool reverse, float progress);
  /// The routine that animates one change; it clears IsTweening at its end.
  virtual engine::Routine ToggleAnim(bool val) = 0;

 protected:
  /// A disabled or destroyed object stops its routine, so the gate opens again for later changes.
  void OnDisable() override;

 private:
  bool _isTweening = false;
};

}  // namespace tovan
