// WheelCollider: the settings of a driven wheel. Our physics simulates no vehicles, so it is data that a wheel's
// driver sets and reads; the queries do not see it.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class WheelCollider : public Behaviour {
 public:
  TOVAN_TYPE(WheelCollider, Behaviour)

  float radius = 0.5f;
  float suspensionDistance = 0.3f;
  /// Newton metres on the axle; negative drives backwards.
  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;
  /// Degrees about the object's up axis.
  float steerAngle = 0.0f;
};

}  // namespace engine
