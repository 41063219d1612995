// AnchorPositionByResolution: an interface element's anchored position chosen by the device's aspect, either the
// nearest record or the first record whose comparison holds.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "widgets/ByResolution.h"
#include "widgets/MyEnumCondition.h"

namespace tovan {

struct PositionByResolutionCondition {
  float aspect = 0.0f;
  MyEnumCondition condition = MyEnumCondition::Greater;
  /// x and y are used.
  engine::Vector3 anchoredPosition;

  /// Whether `aspectNow` passes this record's comparison with its aspect.
  bool Holds(float aspectNow) const;
};

class AnchorPositionByResolution : public ByResolution {
 public:
  TOVAN_TYPE(AnchorPositionByResolution, ByResolution)

  std::vector<PositionByResolutionCondition> conditions;

  void Apply() override;
  /// The first record, in list order, whose comparison holds for the main camera's aspect; none changes nothing.
  void SetPos();
  void AddCurrent() override;

 protected:
  void Start() override;

 private:
  void ApplyRecord(const PositionByResolutionCondition& record);
};

}  // namespace tovan
