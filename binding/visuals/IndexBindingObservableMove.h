// BaseIndexBindingObservable and IndexBindingObservableMove: an int binding that answers each value with a timed
// routine, and the member that shows a target and moves it between the pair of positions the value picks.
#pragma once

#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class BaseIndexBindingObservable : public IndexBindingScript {
 public:
  TOVAN_TYPE(BaseIndexBindingObservable, IndexBindingScript)

  /// Base, then the running routine stops and, when the object is active, the value's routine starts; it ends
  /// when the component is disabled.
  void OnValueChanged(int computedValue) override;
  bool IsRunning() const { return _running.IsRunning(); }

 protected:
  /// The routine for value `v`: one frame for a negative value, none otherwise.
  virtual engine::Routine IeOnChanged(int v);
  void OnDisable() override;

 private:
  engine::Coroutine _running;
};

class IndexBindingObservableMove : public BaseIndexBindingObservable {
 public:
  TOVAN_TYPE(IndexBindingObservableMove, BaseIndexBindingObservable)

  /// This object's own transform when empty.
  engine::Ref<engine::Transform> target;
  std::vector<engine::Vector3> startPos;
  std::vector<engine::Vector3> toPos;
  float timeMove = 1.0f;
  float delayActive = 0.0f;
  float delayIn = 0.0f;
  float delayOut = 0.0f;
  float delayAfterOut = 0.0f;
  /// The target is hidden before and after each pass.
  bool active = false;
  engine::AnimationCurve curve;
  bool loop = false;

  /// This object and the target's are active exactly for a value of 0 or more; then the move starts. A value
  /// without both positions is an out-of-range error that starts nothing.
  void OnValueChanged(int computedValue) override;

 protected:
  engine::Routine IeOnChanged(int v) override;

 private:
  engine::Transform& Target();
};

}  // namespace tovan
