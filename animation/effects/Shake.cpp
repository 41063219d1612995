/*
 * Subscribes to the point-parameter stream when the kernel loads and turns a matching after-in
 * callback into a shake routine. The filter looks at the object's active state when the value
 * arrives, so callbacks received while it is inactive are dropped, not queued. StartShaking adds
 * one more routine to the disposer without stopping earlier ones.
 */
#include "animation/effects/Shake.h"

#include "common/grid/PointParameter.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"

namespace tovan {
namespace {

/// The after-in callback's enum family and its ShakeCamera value.
constexpr int kAfterInCallBackFamily = 29;
constexpr int kShakeCamera = 1;

}  // namespace

void Shake::OnKernelLoaded() {
  BaseView::OnKernelLoaded();
  Disposer().Add(SubjectController::OnPointParameterCallBack()
                     .AsObservable()
                     .Where([this](const PointParameter& value) {
                       return value.enumType == kAfterInCallBackFamily && value.enumValue == kShakeCamera &&
                              gameObject()->activeInHierarchy();
                     })
                     .Subscribe([this](const PointParameter&) { StartShaking(); }));
}

void Shake::StartShaking() {
  Disposer().Add(
      rx::FromCoroutine([this] { return IeShake(); }).TakeUntilDestroy(this).Subscribe([](const rx::Unit&) {}));
}

engine::Routine Shake::IeShake() {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  // Read after the delay, so a move made during the wait is kept as the resting place.
  const engine::Vector3 start = transform()->position();
  for (float elapsed = 0.0f; elapsed < duration;) {
    elapsed += engine::Time::deltaTime();
    // With the default curve and a duration of 1, elapsed 0.25 gives an amplitude of 0.75. A
    // duration of 0 skips the loop, so this never divides by zero.
    const float a = curve.Evaluate(elapsed / duration);
    transform()->SetPosition(start + a * engine::Random::insideUnitSphere());
    co_await engine::NextFrame{};
  }
  // The last offset is random, so the resting place has to be restored explicitly.
  transform()->SetPosition(start);
}

}  // namespace tovan
