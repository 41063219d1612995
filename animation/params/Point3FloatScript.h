// Point3FloatScript: the base of the parameter scripts: small components that give their object a simple motion or
// timed change driven by three floats, started from their default parameters each time they are enabled.
#pragma once

#include "model/ValueRecords.h"
#include "platform/engine/Component.h"

namespace tovan {

class Point3FloatScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(Point3FloatScript, engine::Behaviour)

  /// Apply `defaultParams` each time the script is enabled.
  bool autoStartDefault = false;
  Point3Float defaultParams;

  /// SetParam(defaultParams).
  virtual void SetDefault() { SetParam(defaultParams); }
  virtual void SetParam(const Point3Float& para) = 0;

 protected:
  void OnEnable() override {
    if (autoStartDefault) SetDefault();
  }
};

}  // namespace tovan
