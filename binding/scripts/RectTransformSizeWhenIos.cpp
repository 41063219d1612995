// The platform adjusters.
#include "binding/scripts/RectTransformSizeWhenIos.h"

#include "animation/actions/WhenIosNotch.h"
#include "platform/engine/GameObject.h"

namespace tovan {

bool RectTransformSizeWhenIos::IsHaveNotch() { return WhenIosNotch::IsHaveNotch(); }

void RectTransformSizeWhenIos::LogCustom() {
  if (rectTransform) sizeWhenNotch = rectTransform->sizeDelta();
}

// The counterpart of LogCustom: that one captures the size, this one puts it back. The argument
// plays no part.
void RectTransformSizeWhenIos::LogCustomInt(int /*value*/) {
  if (rectTransform) rectTransform->SetSizeDelta(sizeWhenNotch);
}

// whenAndroid starts out false, so a component left at its defaults hides its object.
void DisableWhenIos::Start() { gameObject()->SetActive(whenAndroid); }

}  // namespace tovan
