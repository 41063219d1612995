#include "animation/animators/RxBezierMove.h"

#include "common/extensions/TimedRoutineUtilities.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

engine::Transform* RxBezierMove::TargetTransform() const {
  if (targetIndex < 0 || targetIndex >= static_cast<int>(targetTransforms.size())) return nullptr;
  return targetTransforms[static_cast<std::size_t>(targetIndex)].Get();
}

void RxBezierMove::CheckRegister() {
  BaseRxAnimator::CheckRegister();
  if (initOnRegister) Init();
}

void RxBezierMove::SetIndex(int i) {
  BaseRxAnimator::SetIndex(i);
  targetIndex = i;
  Init();
}

engine::Vector3 RxBezierMove::InParentSpace(engine::Vector3 world) const {
  const engine::Transform* parent = transform()->parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void RxBezierMove::Init() {
  _pathInitialized = true;
  if (listPoints.size() < 2) {
    engine::Debug::LogError("path must be greater than 2", this);
    return;
  }
  std::vector<BezierPointVector3> knots = listPoints;
  if (engine::Transform* target = TargetTransform())
    knots.back() = knots.back().AddPos(InParentSpace(target->position()));
  knots.front() = knots.front().AddPos(localAppear.localPoint);
  _path = std::make_unique<BezierPathController>(std::move(knots));
  _path->SetUp(10.0f, false, 10);
}

void RxBezierMove::SetTarget(engine::Transform* target, int i) {
  targetTransforms = {engine::Ref<engine::Transform>(target)};
  targetIndex = i;
}

void RxBezierMove::SetLastPoint(engine::Vector3 local) {
  if (!listPoints.empty()) listPoints.back().point = local;
}

void RxBezierMove::SetCurrentScale() {
  const engine::Vector3 scale = transform()->localScale();
  localAppear.startScaleValue = scale;
  localAppear.localScaleValue = scale;
  tweenScaleValue = scale;
}

engine::Vector3 RxBezierMove::TargetPos() const {
  const engine::Vector3 last = listPoints.empty() ? engine::Vector3::zero() : listPoints.back().point;
  const engine::Transform* target = TargetTransform();
  return target ? InParentSpace(target->position()) + last : last;
}

engine::Vector3 RxBezierMove::GetPosAtT(float t) {
  return _path ? _path->GetAtPosAtT(curve.Evaluate(t)) : transform()->localPosition();
}

void RxBezierMove::SetAtT(float t) {
  if (t >= 1.0f) {
    transform()->SetLocalPosition(TargetPos());
    transform()->SetLocalScale(tweenScaleValue);
    return;
  }
  transform()->SetLocalPosition(GetPosAtT(t));
  transform()->SetLocalScale(engine::Vector3::Lerp(localAppear.localScaleValue, tweenScaleValue,
                                                   engine::Mathf::Clamp01(curveScale.Evaluate(t))));
}

std::vector<std::pair<engine::Vector3, engine::Vector3>> RxBezierMove::GetGizmoVerticeLines() const {
  std::vector<std::pair<engine::Vector3, engine::Vector3>> lines{{engine::Vector3::zero(), localAppear.localPoint}};
  if (_path)
    for (const auto& line : _path->GizmoPoints()) lines.push_back(line);
  return lines;
}

engine::Routine RxBezierMove::ThisDoAnimate_In() {
  if (!_pathInitialized) Init();
  if (!_path) {
    engine::Debug::LogError("the fly has no path: give it at least two points", this);
    co_return;
  }
  engine::Transform* placement = transform();
  placement->SetLocalPosition(engine::Vector3::zero());
  placement->SetLocalScale(localAppear.startScaleValue);
  if (localAppear.delayBeforeLocalRandom > 0.0f)
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, localAppear.delayBeforeLocalRandom)};
  if (settings.DelayBeforeIn() > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(settings.DelayBeforeIn());
  StartInSound();
  if (settings.deactiveAfterOut) Activate();
  if (engine::ui::Image* image = fadeTarget.Get()) image->SetColor(engine::Color(1, 1, 1, 1));

  for (float t = 0.0f; t < time;) {
    const float progress = localAppear.timeLocal > 0.0f ? t / localAppear.timeLocal : 1.0f;
    placement->SetLocalPosition(
        engine::Vector3::Lerp(engine::Vector3::zero(), localAppear.localPoint,
                              engine::Mathf::Clamp01(localAppear.curveLocal.Evaluate(progress))));
    placement->SetLocalScale(
        engine::Vector3::Lerp(localAppear.startScaleValue, localAppear.localScaleValue,
                              engine::Mathf::Clamp01(localAppear.curveScaleLocal.Evaluate(progress))));
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  if (localAppear.delayAfterLocal > 0.0f) co_await engine::WaitForSeconds{localAppear.delayAfterLocal};

  TriggerAfterInParticle(time - settings.particleTimeAdjust);
  // The flight stops just short of t = 1: the item ends where the last frame put it.
  for (float t = 0.0f; t < time;) {
    SetAtT(t / time);
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  PublishAfterInCallBack();
  StartOutSound();
  if (engine::ui::Image* image = fadeTarget.Get()) {
    engine::Ref<engine::GameObject> item(gameObject());
    // Named first: a temporary with a capture inside the awaited expression is not safe with every compiler.
    const tween::Tween fade = tween::DOFade(image, 0.0f, fadeTime).OnComplete([item] {
      if (item) item->SetActive(false);
    });
    co_await fade.WaitForCompletion();
  }
}

}  // namespace tovan
