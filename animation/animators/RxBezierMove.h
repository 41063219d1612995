// RxBezierMove: pops an item (a gem or coin image) out from its parent's origin, then flies it along a Bezier path
// to a target, optionally fading it out at the end; on game time.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/paths/BezierPathController.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace tovan {

class RxBezierMove : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxBezierMove, BaseRxAnimator)

  /// The pop-out phase.
  struct LocalAppear {
    /// Where the item pops out to, from the parent's origin.
    engine::Vector3 localPoint;
    /// Seconds: the time scale of the pop-out progress (the phase itself lasts the flight's `time`).
    float timeLocal = 0.5f;
    /// Upper bound of a random wait (game time) before anything moves.
    float delayBeforeLocalRandom = 0.0f;
    /// Seconds of game time between the pop-out and the flight.
    float delayAfterLocal = 0.5f;
    engine::AnimationCurve curveLocal = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve curveScaleLocal = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 startScaleValue = engine::Vector3::one();
    engine::Vector3 localScaleValue = engine::Vector3::one();
  };

  LocalAppear localAppear;
  /// Seconds of the flight (and of the pop-out phase).
  float time = 0.5f;
  engine::Vector3 tweenScaleValue = engine::Vector3::one();
  /// Flight progress to path parameter.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Flight progress to the blend from localAppear.localScaleValue to tweenScaleValue.
  engine::AnimationCurve curveScale = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  /// The path in the parent's local space: the first knot is offset by localAppear.localPoint and, with a
  /// target, the last knot is an offset from the target.
  std::vector<BezierPointVector3> listPoints;
  engine::Ref<engine::ui::Image> fadeTarget;
  /// Seconds of the fade-out after the flight.
  float fadeTime = 0.0f;
  std::vector<engine::Ref<engine::Transform>> targetTransforms;
  int targetIndex = 0;
  /// Rebuild the path at every registration check (each phase start), from the target's current position.
  bool initOnRegister = true;

  /// targetTransforms[targetIndex]; none when empty or out of range.
  engine::Transform* TargetTransform() const;
  bool Initialized() const { return _path != nullptr; }
  BezierPathController* Path() const { return _path.get(); }

  void CheckRegister() override;
  /// Chooses the target and rebuilds the path.
  void SetIndex(int i) override;
  /// Builds the path; fewer than two points logs "path must be greater than 2" and keeps the old one.
  void Init();
  /// The only target becomes `target`, chosen as `i`; the path is not rebuilt.
  void SetTarget(engine::Transform* target, int i);
  /// The last knot becomes `local`; the path is not rebuilt.
  void SetLastPoint(engine::Vector3 local);
  /// The current local scale becomes every scale of the flight.
  void SetCurrentScale();
  /// The target's position in the parent's local space plus the last knot (the last knot alone without a target).
  engine::Vector3 TargetPos() const;
  engine::Vector3 GetPosAtT(float t);
  /// Places the item for flight progress `t`; 1 or more puts it on TargetPos.
  void SetAtT(float t);
  /// The handle lines of the path, led by the pop-out line from the origin.
  std::vector<std::pair<engine::Vector3, engine::Vector3>> GetGizmoVerticeLines() const;

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// Without a path to fly the In logs and ends.
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

 private:
  /// A world position in the parent's local space.
  engine::Vector3 InParentSpace(engine::Vector3 world) const;

  std::unique_ptr<BezierPathController> _path;
  bool _pathInitialized = false;
};

}  // namespace tovan
