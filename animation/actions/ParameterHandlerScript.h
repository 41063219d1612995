// ParameterHandlerScript: an action script that works with a cell parameter given to it before its action runs.
#pragma once

#include "animation/base/BaseActionScript.h"
#include "common/grid/PointParameter.h"

namespace tovan {

class ParameterHandlerScript : public BaseActionScript {
 public:
  TOVAN_TYPE(ParameterHandlerScript, BaseActionScript)

  PointParameter parameters;

  void SetParameter(const PointParameter& parameter) { parameters = parameter; }
};

}  // namespace tovan
