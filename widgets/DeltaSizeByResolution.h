// DeltaSizeByResolution: an interface element's size delta chosen by the main camera's aspect, at creation.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

namespace tovan {

struct DeltaByResolutionCondition {
  float aspect = 0.0f;
  engine::Vector2 size;
};

class DeltaSizeByResolution : public engine::Behaviour {
 public:
  TOVAN_TYPE(DeltaSizeByResolution, engine::Behaviour)

  std::vector<DeltaByResolutionCondition> conditions;

  /// The nearest record's size; nothing without records.
  void Apply();
  void SetPos() { Apply(); }

 protected:
  void Awake() override { Apply(); }
};

}  // namespace tovan
