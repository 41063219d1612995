// TweenParameterScript and TweenParameterScript2: move their object back and forth between two local positions,
// after a delay and at a speed taken from the parameters; the second can first put it at a start position, and
// reads the two current-position types the other way round.
#pragma once

#include "animation/params/Point3FloatScript.h"
#include "animation/params/TweenType.h"
#include "platform/math/Vector3.h"

namespace tovan {

class TweenParameterScript : public Point3FloatScript {
 public:
  TOVAN_TYPE(TweenParameterScript, Point3FloatScript)

  /// The delay of SetDefault.
  float autoDelay = 0.0f;
  engine::Vector3 pos1;
  engine::Vector3 pos2;
  /// Type 1 heads for pos1 first.
  TweenType type = TweenType::FromCurrentToPos2ThenPos1;
  /// Units a second when the parameters give none.
  float defaultSpeed = 10.0f;

  /// SetParam(autoDelay, 0, 0): the default speed.
  void SetDefault() override { SetParam(Point3Float(autoDelay, 0.0f, 0.0f)); }
  /// Delay para.x, speed para.y (defaultSpeed when 0 or less); runs until the object is switched off. A type
  /// outside 0..3 is an out-of-range error.
  void SetParam(const Point3Float& para) override;
  /// Both ends := the current local position (authoring).
  virtual void LoadPos();
};

class TweenParameterScript2 : public Point3FloatScript {
 public:
  TOVAN_TYPE(TweenParameterScript2, Point3FloatScript)

  /// Put the object at `startPos` before moving.
  bool resetStartPos = false;
  engine::Vector3 startPos;
  engine::Vector3 pos1;
  engine::Vector3 pos2;
  /// Type 1 heads for pos2 first.
  TweenType type = TweenType::FromCurrentToPos2ThenPos1;
  float defaultSpeed = 10.0f;

  /// As TweenParameterScript's, after the optional placement at startPos.
  void SetParam(const Point3Float& para) override;
  /// Both ends and the start := the current local position (authoring).
  virtual void LoadPos();
};

}  // namespace tovan
