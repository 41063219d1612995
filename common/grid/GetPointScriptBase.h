// GetPointScriptBase: builds the parameter an animator publishes when its In ends, in place of the plain
// (family, value) record.
#pragma once

#include <optional>

#include "common/grid/PointParameter.h"
#include "platform/engine/Component.h"

namespace tovan {

class GetPointScriptBase : public engine::Behaviour {
 public:
  TOVAN_TYPE(GetPointScriptBase, engine::Behaviour)

  /// The record to publish for the enum family `enumType` and `value`; none publishes nothing.
  virtual std::optional<PointParameter> GetPoint(int enumType, int value) = 0;
};

}  // namespace tovan
