/*
 * Adjusts an element once the main camera's aspect exceeds a limit, and can separately stretch it
 * over its parent.
 */
#include "widgets/WideScreenAdjuster.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/RectTransform.h"
#include "widgets/AspectRecords.h"

namespace tovan {

void WideScreenAdjuster::SetPos() {
  const float aspect = MainCameraAspect();
  // With the default limit, 0.5625 changes nothing, while 0.75 adds the fitter and scales by 0.75.
  if (aspect <= Ratio) return;
  auto* fitter = gameObject()->AddComponent<engine::ui::AspectRatioFitter>();
  fitter->aspectMode = engine::ui::AspectMode::WidthControlsHeight;
  fitter->aspectRatio = Default;
  transform()->SetLocalScale({aspect, aspect, 0.0f});
}

void WideScreenAdjuster::FitParent() {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this);
  if (!rect) return;
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // Size delta is relative to the anchors, so zero means exactly the parent's size.
  rect->SetSizeDelta({0.0f, 0.0f});
}

}  // namespace tovan
