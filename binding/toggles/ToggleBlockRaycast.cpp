// The pointer toggles.
#include "binding/toggles/ToggleBlockRaycast.h"

#include "platform/engine/GameObject.h"

namespace tovan {

namespace {

// Empty references are skipped, so a list may hold gaps.
void Enable(const RaycasterList& raycasters, bool enabled) {
  for (const auto& raycaster : raycasters) {
    if (raycaster) raycaster->SetEnabled(enabled);
  }
}

}  // namespace

void ToggleBlockRaycast::Trigger(bool val) {
  // The group and the images are independent: either can be left unset and the other still follows
  // the value.
  if (canvasGroup) canvasGroup->blocksRaycasts = val;
  for (const auto& image : images) {
    if (image) image->raycastTarget = val;
  }
}

// Replaces just the group reference; `images` keeps what it was given.
void ToggleBlockRaycast::LoadComponent() {
  canvasGroup = engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
}

void ToggleScriptRaycaster::Trigger(bool val) {
  if (graphicRaycaster) graphicRaycaster->SetEnabled(val);
}

void ToggleScriptRaycaster::LoadComponent() {
  graphicRaycaster = engine::Ref<engine::ui::GraphicRaycaster>(GetComponent<engine::ui::GraphicRaycaster>());
}

void ToggleSwapRaycaster::Trigger(bool val) {
  // The order matters for a raycaster in both lists: the second call has the last word, so it ends
  // up enabled when the value is off.
  Enable(on, val);
  Enable(off, !val);
}

}  // namespace tovan
