// The editor's small sample records and scripts that carry data only: a wheel axle of the driving sample, cell
// lists the inspector shows, and the rotate-around test holder.
#pragma once

#include <vector>

#include "common/grid/Point.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/WheelCollider.h"

namespace Mobrix {

/// One axle of a driven car: its two wheels, and whether the motor drives them and the steering turns them.
struct AxleInfo {
  engine::Ref<engine::WheelCollider> leftWheel;
  engine::Ref<engine::WheelCollider> rightWheel;
  bool motor = false;
  bool steering = false;
};

/// Cell lists for the inspector's list drawing.
class MapTest : public engine::Behaviour {
 public:
  TOVAN_TYPE(MapTest, engine::Behaviour)

  std::vector<tovan::Point> listPoint;
  std::vector<std::vector<tovan::Point>> listPoint2;
};

/// Holds a scene place for trying rotations by hand; it does nothing itself.
class TestRotateAround : public engine::Behaviour {
 public:
  TOVAN_TYPE(TestRotateAround, engine::Behaviour)
};

}  // namespace Mobrix
