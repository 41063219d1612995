// ToggleScriptAnchorPos and ToggleScriptSizeDelta.
#include "binding/toggles/ToggleScriptAnchorPos.h"

#include "platform/engine/GameObject.h"

namespace tovan {

void ToggleScriptAnchorPos::Trigger(bool val) {
  if (rectTransform) rectTransform->SetAnchoredPosition(val ? onAnchorPos : offAnchorPos);
}

void ToggleScriptAnchorPos::LoadComponent() {
  rectTransform = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
}

// Reads through rectTransform, so that has to be set first, by LoadComponent for one; otherwise
// the recorded position stays unchanged.
void ToggleScriptAnchorPos::LoadOn() {
  if (rectTransform) onAnchorPos = rectTransform->anchoredPosition();
}

void ToggleScriptAnchorPos::LoadOff() {
  if (rectTransform) offAnchorPos = rectTransform->anchoredPosition();
}

void ToggleScriptSizeDelta::Trigger(bool val) {
  if (rectTransform) rectTransform->SetSizeDelta(val ? sizeOn : sizeOff);
}

// Finds the rectangle only: sizeOn and sizeOff are not recorded from it and keep their configured
// values.
void ToggleScriptSizeDelta::LoadComponent() {
  rectTransform = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
}

}  // namespace tovan
