// RxBezierMoveToTarget: flies an interface item from a start point to a target item along a three-knot Bezier
// curve or a straight line, on real time, with an optional scale pop before and a scale tween after the flight.
#pragma once

#include <memory>

#include "animation/base/BaseRxAnimator.h"
#include "animation/paths/BezierTarget.h"
#include "kernel/settings/GameSetting.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace tovan {

class GetPosScript;

class RxBezierMoveToTarget : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxBezierMoveToTarget, BaseRxAnimator)

  /// A scale blend over progress; declared for scenes, not used by the flight.
  struct ScaleData {
    bool active = false;
    engine::Vector3 tweenScaleValueFrom = engine::Vector3::one();
    engine::Vector3 tweenScaleValueTo = engine::Vector3::one();
    engine::AnimationCurve curveScale = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    engine::Vector3 GetScale(float t) const;
  };

  /// Gives the linear start point.
  engine::Ref<GetPosScript> getStart;
  /// A world start used without getStart.
  engine::Ref<engine::Transform> defaultStartWorld;
  engine::Vector2 startPosOffset;
  /// Gives the target item.
  engine::Ref<GetPosScript> getTarget;
  /// The target without getTarget.
  engine::Ref<engine::ui::RectTransform> defaultTarget;
  bool linear = false;
  /// The curve's first and middle knots; its parent and target are filled in by Setup.
  BezierTargetTransform bezierTarget;
  engine::AnimationCurve curveTween = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Real seconds of the flight.
  float time = 0.5f;
  /// Active: before the flight the item grows from (x, y, z) back to its registered scale.
  AnimationData scaleIn;
  /// Active: after the flight the item tweens to (x, y, z).
  AnimationData scaleOut;
  /// Start the Bezier flight from where the item stands when it begins.
  bool overrideStartPointWhenAnimIn = false;
  /// Added to the item's anchored position for that override.
  engine::Vector2 adjustPosOverride;
  /// Editor fields.
  bool fromCurrentPos = false;
  bool updateMoveTest = false;
  bool gizmo = false;
  float progress = 0.0f;

  engine::Transform* Target() const;
  /// The item's parent as a rect transform; none when it is not one.
  engine::ui::RectTransform* ParentTransform() const;
  engine::ui::RectTransform* RectTransform() const;
  BezierPathController* Path() const { return _pathOverride ? _pathOverride.get() : _pathOriginal.get(); }

  /// The base In, then Setup.
  void Animator_In() override;
  /// Reads the start and the target and builds the path; false (logged) without a target or a rect parent.
  bool Setup();
  engine::Vector2 GetStartPos() const;
  /// The target's world position in the parent's local space.
  engine::Vector3 TargetPos() const;
  /// The Bezier flight starts from the world point `pos`.
  void OverrideStartPoint(engine::Vector3 pos);
  void OverrideStartPoint(const engine::Transform* fromTarget);
  engine::Vector3 GetPosAtT(float t) const;
  /// Places the item for progress `t`; 1 or more puts it exactly on the target.
  void SetAtT(float t);

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

 protected:
  void Register() override;

 private:
  /// Whether the item has a target and a rect parent; logs which is missing when `report`.
  bool CanFly(bool report) const;
  engine::Vector3 InParentSpace(engine::Vector3 world) const;

  std::unique_ptr<BezierPathController> _pathOriginal;
  std::unique_ptr<BezierPathController> _pathOverride;
  bool _setupLinear = false;
  engine::Vector3 _startPos;
  engine::Vector3 _endPos;
  engine::Vector3 _startScale = engine::Vector3::one();
};

}  // namespace tovan
