// BaseAdjustByResolution: the generic per-aspect adjuster: a list of records of one kind, the nearest of which (by
// the main camera's aspect) the member applies; the editor aids record the live state into the list.
#pragma once

#include <vector>

#include "kernel/core/SdkExtenstions.h"
#include "platform/engine/Component.h"
#include "widgets/AspectRecords.h"

namespace tovan {

/// The base of the records these adjusters hold.
struct ResolutionAdjustApply {
  float aspect = 0.0f;
};

template <class T>
class BaseAdjustByResolution : public engine::Behaviour {
 public:
  TOVAN_TYPE(BaseAdjustByResolution, engine::Behaviour)

  virtual std::vector<T>& Records() = 0;
  T& Item(int index) { return Records().at(static_cast<std::size_t>(index)); }
  int Count() { return static_cast<int>(Records().size()); }

  /// Applies one record to the object.
  virtual void DoApply(const T& record) = 0;
  /// Editor aids: a new record of the live state for the current aspect, or the live state into `record`.
  virtual void AddCurrentAdjust() = 0;
  virtual void ModifyCondition(T& record) = 0;

  /// The nearest record; nothing without records.
  void ApplyNearestCondition() {
    if (const T* record = NearestRecord(Records(), MainCameraAspect())) DoApply(*record);
  }
  /// The first record; nothing without records.
  void Apply0() {
    if (!Records().empty()) DoApply(Records().front());
  }
  T* NearestCondition(float epsilon) { return NearestRecordWithin(Records(), MainCameraAspect(), epsilon); }
  void AddOrAdjust() {
    if (T* record = NearestCondition(0.001f)) {
      ModifyCondition(*record);
    } else {
      AddCurrentAdjust();
    }
    SdkExtenstions::SetDirty(this);
  }
};

}  // namespace tovan
