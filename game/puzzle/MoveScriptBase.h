// MoveScriptBase: the runner of a board obstacle's walking route; MoveScriptLady: the pedestrian who walks her route
// back and forth for ever.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Tween.h"

namespace Mobrix {

class ImpedimentView;

class MoveScriptBase : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(MoveScriptBase, tovan::BaseFrameworkView)

  engine::Ref<ImpedimentView> Parent;
  /// World positions of the route.
  std::vector<engine::Vector3> Path;

  /// Keeps the route and walks it until the object is disabled or Stop. The walk it replaces ends at once, leg and
  /// all: a pooled walker rented for a new board must not be carried on along its old route.
  virtual void StartPath(std::vector<engine::Vector3> path);
  /// Ends the walk; a leg under way still reaches its point.
  virtual void Stop();

 protected:
  virtual engine::Routine IeDoingPath() = 0;

  /// The leg under way.
  tween::Tween _leg;

 private:
  rx::Disposable _disposable;
};

class MoveScriptLady : public MoveScriptBase {
 public:
  TOVAN_TYPE(MoveScriptLady, MoveScriptBase)

  /// Units per second.
  float speed = 1.0f;
  /// Seconds before each leg.
  float delay = 0.0f;
  /// Easing of each leg.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

 protected:
  /// 0, 1, ..., n - 1, n - 2, ..., 0, 1, ...; a route of fewer than two points, or no speed, stands at its first.
  engine::Routine IeDoingPath() override;
};

}  // namespace Mobrix
