// RxAnimatorSharedSetting: the derived delay and callback.
#include "animation/base/RxAnimatorSharedSetting.h"

#include "common/enums/BuiltInEnumType.h"
#include "kernel/grid/GetPointScriptBase.h"
#include "kernel/remote/ParameterScript.h"

namespace tovan {

// Derives the wait and the after-in callback from the raw settings on each call, so a changed
// setting counts from the next call on.
float RxAnimatorSharedSetting::DelayBeforeIn() const {
  float before = delayScript ? delayScript->GetValue(delayScriptIndex) : delayBeforeIn;
  // delayStart adds to either source: 0.5 from the script and 0.2 here give 0.7, whatever
  // delayBeforeIn holds.
  return before + delayStart;
}

std::optional<PointParameter> RxAnimatorSharedSetting::AfterInCallBack() const {
  if (afterInCallBack == 0) return std::nullopt;
  constexpr int family = static_cast<int>(BuiltInEnumType::AfterInCallBackEnum);
  if (afterInParameterScript) return afterInParameterScript->GetPoint(family, afterInCallBack);
  return PointParameter::FromEnum(family, afterInCallBack);
}

}  // namespace tovan
