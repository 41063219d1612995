// AnimationTimeSetting and its kin: the game's timing records for moves, scales, queue rotations and queue moves,
// kept with the game's data for the animations that read them.
#pragma once

#include <algorithm>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"

namespace Mobrix {

/// A delayed, timed change along a curve; the curve is editor data and is not stored.
struct AnimationTimeSetting {
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float delay = 0.0f;
  float time = 1.0f;

  float TotalTime() const { return delay + time; }

  TOVAN_RECORD(AnimationTimeSetting, delay, time)
};

struct MoveScaleSetting {
  AnimationTimeSetting move;
  AnimationTimeSetting scale;
  AnimationTimeSetting moveToBoard;
  float scaleTo = 1.1f;

  /// The longer of the move and the scale.
  float TotalTime() const { return std::max(move.TotalTime(), scale.TotalTime()); }

  TOVAN_RECORD(MoveScaleSetting, move, scale, moveToBoard, scaleTo)
};

struct QueueRotateSetting {
  bool active = false;
  float time = 1.0f;

  TOVAN_RECORD(QueueRotateSetting, active, time)
};

struct QueueMoveSetting {
  bool active = false;
  float time = 1.0f;
  engine::Vector3 posFrom;
  engine::Vector3 posTo;
  /// The tweening library's ease number.
  int ease = 21;
  float startSyncDistance = 0.1f;

  TOVAN_RECORD(QueueMoveSetting, active, time, posFrom, posTo, ease, startSyncDistance)
};

}  // namespace Mobrix
