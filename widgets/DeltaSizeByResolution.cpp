/*
 * Looks up the record for the main camera's aspect and writes its size to the object's rectangle,
 * which stays untouched when either is missing.
 */
#include "widgets/DeltaSizeByResolution.h"

#include "platform/engine/ui/RectTransform.h"
#include "widgets/AspectRecords.h"

namespace tovan {

void DeltaSizeByResolution::Apply() {
  const DeltaByResolutionCondition* record = NearestRecord(conditions, MainCameraAspect());
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this);
  if (record && rect) rect->SetSizeDelta(record->size);
}

}  // namespace tovan
