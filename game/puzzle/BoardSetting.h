// BoardSetting: the board's tuning: drag threshold, cell size, bump shake, lane end zone, crash timing and forces.
#pragma once

#include "model/VectorJson.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"

namespace Mobrix {

struct BoardSetting {
  /// Drag distance on the drag plane beyond which a drag sends the vehicle.
  float moveThreshold = 0.5f;
  /// One cell in board units: (col, row) stands at (snapDistance * col, 0, snapDistance * row).
  float snapDistance = 0.2f;
  /// Kept in the data; nothing reads it.
  float gapDistanceHit = 0.075f;
  /// Strength of the bump shake.
  float standDamp = 0.2f;
  /// Shape of the bump shake over its time (editor data, not stored).
  engine::AnimationCurve dampCurve;
  /// Shortens a lane's end zone.
  float adjustEscapeLength = 0.4f;
  /// Seconds between a crash and the forced board loss.
  float delayToLose = 2.0f;
  /// Ranges of the random force on a crashed vehicle.
  engine::Vector3 crashForce{5.0f, 8.0f, 5.0f};
  /// Range of the random torque on a crashed vehicle.
  float torqueForce = 10.0f;

  TOVAN_RECORD(BoardSetting, moveThreshold, snapDistance, gapDistanceHit, standDamp, adjustEscapeLength, delayToLose,
               crashForce, torqueForce)
};

}  // namespace Mobrix
