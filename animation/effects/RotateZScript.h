// RotateZScript: places its object on a circle around its parent's origin by a progress value, clockwise by
// default; bound to int (percent) or float events in the scene.
#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RotateZScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(RotateZScript, engine::Behaviour)

  /// The point turned about the z axis.
  engine::Vector3 localPos;
  /// Not read.
  int test = 0;
  /// Counter-clockwise.
  bool reverse = false;

  /// Progress in percent.
  void Rotate(int progress100) { Rotate(static_cast<float>(progress100) / 100.0f); }
  /// 0 to 1 carries the object once around.
  void Rotate(float progress);
};

}  // namespace tovan
