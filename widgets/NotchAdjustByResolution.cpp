/*
 * Turns one height fraction into anchors for two bands and the area between them, and reads the
 * fraction back from the top band when a record is added or changed.
 */
#include "widgets/NotchAdjustByResolution.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"

namespace tovan {
namespace {

void Span(engine::ui::RectTransform* rect, engine::Vector2 min, engine::Vector2 max) {
  if (!rect) return;
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  // With a zero size delta the rectangle is exactly as large as the area between its anchors.
  rect->SetSizeDelta({0.0f, 0.0f});
}

}  // namespace

void NotchAdjustByResolution::DoApply(const NotchAnchorApply& record) {
  const float rate = record.NotchRate;
  Span(NotchTop.Get(), {0.0f, 1.0f - rate}, {1.0f, 1.0f});
  Span(NotchBottom.Get(), {0.0f, 0.0f}, {1.0f, rate});
  for (const engine::Ref<engine::ui::RectTransform>& screen : Screens)
    Span(screen.Get(), {0.0f, rate}, {1.0f, 1.0f - rate});
}

float NotchAdjustByResolution::CurrentRate() const {
  // A missing top bar counts as an edge at 1 and gives rate 0; an edge at 0.925 gives 0.075.
  const float bottom = NotchTop ? NotchTop->anchorMin().y : 1.0f;
  return engine::Mathf::Round((1.0f - bottom) * 1000.0f) / 1000.0f;
}

void NotchAdjustByResolution::AddCurrentAdjust() {
  NotchAnchorApply& record = Conditions.emplace_back();
  record.aspect = MainCameraAspect();
  record.NotchRate = CurrentRate();
}

void NotchAdjustByResolution::ModifyCondition(NotchAnchorApply& record) { record.NotchRate = CurrentRate(); }

}  // namespace tovan
