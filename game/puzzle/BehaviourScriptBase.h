// BehaviourScriptBase: a looping behaviour started with a board obstacle; BehaviourScriptThutTho: the obstacle that
// pops out and back in for ever.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace Mobrix {

class BehaviourScriptBase : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(BehaviourScriptBase, tovan::BaseFrameworkView)

  /// Runs the behaviour until the object is disabled.
  virtual void StartAction();

 protected:
  virtual engine::Routine IeDoingAction() = 0;
};

class BehaviourScriptThutTho : public BehaviourScriptBase {
 public:
  TOVAN_TYPE(BehaviourScriptThutTho, BehaviourScriptBase)

  /// Seconds per leg.
  float time = 1.0f;
  /// Pause after the outward leg, and after the return leg.
  float delayIn = 0.0f;
  float delayOut = 0.0f;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Local positions of the two ends.
  engine::Vector3 from;
  engine::Vector3 to;
  /// On during each leg; off once an outward leg is done.
  std::vector<engine::Ref<tovan::ToggleScript>> actions;

 protected:
  engine::Routine IeDoingAction() override;
};

}  // namespace Mobrix
