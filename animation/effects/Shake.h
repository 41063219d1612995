// Shake: jitters its object about its position for a moment whenever an animator publishes the after-in callback
// ShakeCamera while the object is active.
#pragma once

#include "kernel/view/BaseView.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"

namespace tovan {

/// Shakes overlap: each one puts the object back where it found it.
class Shake : public BaseView {
 public:
  TOVAN_TYPE(Shake, BaseView)

  /// Amplitude over normalised time.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  /// Seconds of game time.
  float duration = 1.0f;
  /// Seconds of game time before the shake starts.
  float delay = 0.0f;
  /// Not read.
  int abc = 0;

  /// Starts one shake now.
  void StartShaking();

 protected:
  void OnKernelLoaded() override;

 private:
  engine::Routine IeShake();
};

}  // namespace tovan
