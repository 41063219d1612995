/*
 * Looks up the record for the current aspect and writes its scale; without a record near enough
 * the object is left as it is.
 */
#include "widgets/ScaleByResolution.h"

#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "widgets/AspectRecords.h"

namespace tovan {

bool ScaleByResolution::SetPos() {
  const ScaleAndAnchorByResolutionCondition* record = NearestRecordWithin(conditions, MainCameraAspect(), 1.0f);
  if (!record) return false;
  transform()->SetLocalScale(record->scale);
  return true;
}

bool ScaleAndAnchorByResolution::SetPos() {
  // The base goes first: when it finds no record, the anchored position stays untouched too.
  if (!ScaleByResolution::SetPos()) return false;
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this);
  if (anchor && rect) rect->SetAnchoredPosition({0.0f, 0.0f});
  return true;
}

}  // namespace tovan
