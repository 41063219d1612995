// RxTurnOffScrollRectThenFocus: the pause of the scroll view.
#include "animation/animators/RxTurnOffScrollRectThenFocus.h"

#include "common/extensions/TimedRoutineUtilities.h"
#include "platform/engine/ui/ScrollRect.h"

namespace tovan {

// Disables a scroll view, waits in real time and enables it again; without a scroll view the phase
// ends at once.
engine::ui::RectTransform* RxTurnOffScrollRectThenFocus::Content() const {
  return scrollRect ? scrollRect->content.Get() : nullptr;
}

engine::Routine RxTurnOffScrollRectThenFocus::ThisDoAnimate_In() {
  if (!scrollRect) co_return;
  scrollRect->SetEnabled(false);
  co_await TimedRoutineUtilities::WaitForRealTime(delayToEnable);
  // The scroll view may have been destroyed during the wait, so it is tested again.
  if (scrollRect) scrollRect->SetEnabled(true);
}

}  // namespace tovan
