// ScrollNavigatorActive: the marks by position.
#include "ui/screens/ScrollNavigatorActive.h"

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/ui/ScrollRect.h"

namespace tovan {

void ScrollNavigatorActive::Start() {
  if (!scrollView) return;
  engine::Ref<ScrollNavigatorActive> self(this);
  scrollView->onValueChanged().AddListener([self](engine::Vector2 position) {
    if (self) self->OnScroll(position);
  });
}

// With the default thresholds 0 and 1, a horizontal list at x 0 turns `before` off and `after` on,
// and at 0.4 both are on. The comparisons are strict, so a position exactly on a threshold turns
// its mark off.
void ScrollNavigatorActive::OnScroll(engine::Vector2 position) {
  if (!scrollView) return;
  if (scrollView->horizontal) {
    if (before) before->OnChanged(position.x > beforeValue);
    if (after) after->OnChanged(position.x < afterValue);
    return;
  }
  if (after) after->OnChanged(position.y < beforeValue);
  if (before) before->OnChanged(position.y > afterValue);
}

}  // namespace tovan
