// TriggerOnGlobalGameEffect: the bus subscription and the trigger.
#include "animation/actions/TriggerOnGlobalGameEffect.h"

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ToggleScript.h"
#include "common/enums/BuiltInEnumType.h"
#include "common/extensions/IDisposableContainer.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"

namespace tovan {

namespace {
// Subscribes to the point-parameter subject in OnKernelLoaded and, on a matching message, starts
// the In of its animators and sets its toggles. LogCustom publishes on the same subject instead of
// calling Trigger, so it exercises the filter too.
constexpr int kAfterInCallBackFamily = static_cast<int>(BuiltInEnumType::AfterInCallBackEnum);
}

void TriggerOnGlobalGameEffect::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  std::ignore = DisposeWith(SubjectController::OnPointParameterCallBack().Subscribe([this](const PointParameter& p) {
    // Family and value must both match, because values of different enums can share a number. A
    // message that arrives while the object is inactive is dropped, not kept for later.
    if (p.enumType == kAfterInCallBackFamily && p.enumValue == key && gameObject()->activeInHierarchy()) Trigger();
  }),
                            *this);
}

void TriggerOnGlobalGameEffect::Trigger() {
  for (const auto& animator : animators) {
    if (animator) animator->Animator_In();
  }
  TovanExtensions::OnChanged(toggles, true);
}

void TriggerOnGlobalGameEffect::LogCustom() {
  SubjectController::OnPointParameterCallBack().OnNext(PointParameter::FromEnum(kAfterInCallBackFamily, key));
}

}  // namespace tovan
