// ScaleByResolution and ScaleAndAnchorByResolution: an object's local scale chosen by the main camera's aspect, at
// creation, from the record nearest within 1; the second also centres the element on its anchors.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace tovan {

struct ScaleAndAnchorByResolutionCondition {
  float aspect = 0.0f;
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

class ScaleByResolution : public engine::Behaviour {
 public:
  TOVAN_TYPE(ScaleByResolution, engine::Behaviour)

  std::vector<ScaleAndAnchorByResolutionCondition> conditions;

  /// Whether a record lay near enough to apply.
  virtual bool SetPos();

 protected:
  void Awake() override { SetPos(); }
};

class ScaleAndAnchorByResolution : public ScaleByResolution {
 public:
  TOVAN_TYPE(ScaleAndAnchorByResolution, ScaleByResolution)

  /// Also move the element to anchored position 0.
  bool anchor = true;

  bool SetPos() override;
};

}  // namespace tovan
