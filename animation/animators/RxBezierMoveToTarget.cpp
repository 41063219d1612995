#include "animation/animators/RxBezierMoveToTarget.h"

#include <stdexcept>

#include "animation/animators/GetPosScript.h"
#include "common/extensions/PositionExtensions.h"
#include "common/extensions/TimedRoutineUtilities.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

engine::Vector3 RxBezierMoveToTarget::ScaleData::GetScale(float t) const {
  return engine::Vector3::Lerp(tweenScaleValueFrom, tweenScaleValueTo, engine::Mathf::Clamp01(curveScale.Evaluate(t)));
}

engine::Transform* RxBezierMoveToTarget::Target() const {
  if (GetPosScript* provider = getTarget.Get()) return provider->GetRectTransformTarget();
  return defaultTarget.Get();
}

engine::ui::RectTransform* RxBezierMoveToTarget::ParentTransform() const {
  return dynamic_cast<engine::ui::RectTransform*>(transform()->parent());
}

engine::ui::RectTransform* RxBezierMoveToTarget::RectTransform() const {
  return dynamic_cast<engine::ui::RectTransform*>(transform());
}

void RxBezierMoveToTarget::Register() {
  _startScale = transform()->localScale();
  BaseRxAnimator::Register();
}

void RxBezierMoveToTarget::Animator_In() {
  BaseRxAnimator::Animator_In();
  if (!CanFly(false)) return;
  // A provider that fails (an unknown game location) has ended the phase; the In itself goes on.
  try {
    Setup();
  } catch (const std::out_of_range& error) {
    engine::Debug::LogException(error, this);
  }
}

bool RxBezierMoveToTarget::CanFly(bool report) const {
  const char* missing = !Target() ? "a target" : !ParentTransform() || !RectTransform() ? "a rect parent" : nullptr;
  if (missing && report) engine::Debug::LogError(std::string("the fly to target needs ") + missing, this);
  return missing == nullptr;
}

engine::Vector3 RxBezierMoveToTarget::InParentSpace(engine::Vector3 world) const {
  return ParentTransform()->InverseTransformPoint(world);
}

engine::Vector2 RxBezierMoveToTarget::GetStartPos() const {
  engine::Vector2 start;
  if (GetPosScript* provider = getStart.Get()) {
    start = provider->GetAnchorPos();
  } else if (const engine::Transform* world = defaultStartWorld.Get()) {
    start = FrameworkExtensions::WorldToPositionInCanvas(world->position());
  } else {
    start = RectTransform()->anchoredPosition();
  }
  return start + startPosOffset;
}

engine::Vector3 RxBezierMoveToTarget::TargetPos() const { return InParentSpace(Target()->position()); }

bool RxBezierMoveToTarget::Setup() {
  if (!CanFly(true)) return false;
  _startPos = engine::Vector3(GetStartPos());
  _endPos = TargetPos();
  _setupLinear = linear;
  _pathOverride.reset();
  _pathOriginal.reset();
  if (!linear) {
    bezierTarget.parent = engine::Ref<engine::ui::RectTransform>(ParentTransform());
    bezierTarget.target = engine::Ref<engine::Transform>(Target());
    _pathOriginal = bezierTarget.GetPath();
    _pathOriginal->SetUp(10.0f, false, 20);
  }
  return true;
}

void RxBezierMoveToTarget::OverrideStartPoint(engine::Vector3 pos) {
  if (!CanFly(true)) return;
  _startPos = engine::Vector3(RectTransform()->anchoredPosition() + adjustPosOverride);
  _endPos = TargetPos();
  _setupLinear = linear;
  if (linear) {
    _pathOriginal.reset();
    _pathOverride.reset();
    return;
  }
  _pathOverride = bezierTarget.GetPath(InParentSpace(pos));
  _pathOverride->SetUp(10.0f, false, 20);
}

void RxBezierMoveToTarget::OverrideStartPoint(const engine::Transform* fromTarget) {
  if (fromTarget) OverrideStartPoint(fromTarget->position());
}

engine::Vector3 RxBezierMoveToTarget::GetPosAtT(float t) const {
  if (_setupLinear) {
    const engine::Vector3 p = engine::Vector3::Lerp(_startPos, _endPos, engine::Mathf::Clamp01(curveTween.Evaluate(t)));
    return {p.x, p.y, 0.0f};
  }
  BezierPathController* path = Path();
  return path ? path->GetAtPosAtT(curveTween.Evaluate(t)) : _startPos;
}

void RxBezierMoveToTarget::SetAtT(float t) {
  const engine::Vector3 p = t >= 1.0f ? TargetPos() : GetPosAtT(t);
  RectTransform()->SetAnchoredPosition(engine::Vector2(p.x, p.y));
}

engine::Routine RxBezierMoveToTarget::ThisDoAnimate_In() {
  CheckRegister();
  if (!Setup()) co_return;
  SetAtT(0.0f);
  if (settings.deactiveAfterOut) Deactivate();
  if (settings.DelayBeforeIn() > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(settings.DelayBeforeIn());
  Activate();
  if (scaleIn.active) {
    transform()->SetLocalScale(scaleIn.vec());
    const tween::Tween grow = tween::DOScale(transform(), _startScale, scaleIn.time).SetEase(scaleIn.ease);
    co_await grow.WaitForCompletion();
  }
  if (overrideStartPointWhenAnimIn) OverrideStartPoint(transform()->position());
  StartInSound();
  if (settings.deactiveAfterOut) Activate();
  TriggerAfterInParticle(time - settings.particleTimeAdjust);
  for (float t = 0.0f; t < time;) {
    SetAtT(t / time);
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  // The target may be gone by now: the flight ends where it is then.
  if (!CanFly(true)) co_return;
  SetAtT(1.0f);
  co_await engine::NextFrame{};
  if (scaleOut.active) {
    const tween::Tween shrink = tween::DOScale(transform(), scaleOut.vec(), scaleOut.time).SetEase(scaleOut.ease);
    co_await shrink.WaitForCompletion();
  }
  if (settings.deactiveAfterOut) Deactivate();
  PublishAfterInCallBack();
  StartOutSound();
}

}  // namespace tovan
