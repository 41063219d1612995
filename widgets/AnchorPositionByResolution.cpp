/*
 * Places an element by the device's aspect in two independent ways. Apply takes the record with
 * the nearest aspect, ignores its comparison and then runs the other adjusters, while SetPos takes
 * the first record whose comparison holds and leaves the others alone.
 */
#include "widgets/AnchorPositionByResolution.h"

#include "kernel/core/SdkExtenstions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

bool PositionByResolutionCondition::Holds(float aspectNow) const {
  switch (condition) {
    case MyEnumCondition::Greater:
      return aspectNow > aspect;
    case MyEnumCondition::GreaterOrEqual:
      return aspectNow >= aspect;
    case MyEnumCondition::Equal:
      // Exact float equality: a record of 1.78 does not match 16:9, which is about 1.7778.
      return aspectNow == aspect;
    case MyEnumCondition::LessOrEqual: {
      const bool holds = aspectNow <= aspect;
      engine::Debug::Log(engine::Format("{0} <= {1}: {2}", aspectNow, aspect, holds));
      return holds;
    }
    case MyEnumCondition::Less:
      return aspectNow < aspect;
    default:
      return false;
  }
}

void AnchorPositionByResolution::Start() {
  ByResolution::Start();
  // With an empty list the whole of Apply is skipped, so `others` are not applied from here
  // either.
  if (!conditions.empty()) Apply();
}

void AnchorPositionByResolution::ApplyRecord(const PositionByResolutionCondition& record) {
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this))
    rect->SetAnchoredPosition({record.anchoredPosition.x, record.anchoredPosition.y});
}

void AnchorPositionByResolution::Apply() {
  if (const PositionByResolutionCondition* record = NearestRecord(conditions, Aspect())) ApplyRecord(*record);
  ApplyOthers();
}

void AnchorPositionByResolution::SetPos() {
  const float aspectNow = MainCameraAspect();
  // List order decides: at aspect 2.0, a Greater record of 1.3 placed before one of 1.7 wins,
  // though 1.7 is nearer.
  for (const PositionByResolutionCondition& record : conditions) {
    if (!record.Holds(aspectNow)) continue;
    ApplyRecord(record);
    return;
  }
}

void AnchorPositionByResolution::AddCurrent() {
  const engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(this);
  if (!rect) return;
  const engine::Vector2 position = rect->anchoredPosition();
  // A record within 0.001 of the aspect is overwritten and keeps its comparison; a new one starts
  // with Greater.
  RecordForAspect(conditions, Aspect()).anchoredPosition = {position.x, position.y, 0.0f};
  SdkExtenstions::SetDirty(this);
}

}  // namespace tovan
