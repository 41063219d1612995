// GetPointScriptBase: a view that builds the parameter an animator publishes when its In ends, in place of the
// plain (family, value) record; its own enum pair is set in the scene.
#pragma once

#include <optional>

#include "common/grid/PointParameter.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class GetPointScriptBase : public BaseFrameworkView {
 public:
  TOVAN_TYPE(GetPointScriptBase, BaseFrameworkView)

  /// A built-in enum family number and a value of it.
  int enumType = 0;
  int enumValue = 0;

  /// A new record of the view's own enum pair.
  virtual PointParameter GetPoint() { return PointParameter::FromEnum(enumType, enumValue); }
  /// The record to publish for the enum family `enumType` and `value`; none publishes nothing.
  virtual std::optional<PointParameter> GetPoint(int enumType, int value) = 0;
};

}  // namespace tovan
