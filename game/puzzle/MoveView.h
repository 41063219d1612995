// MoveView: a vehicle's lane: its splines fitted to the vehicle and the board, its length and its end zone.
#pragma once

#include "game/puzzle/CurrentGameView.h"
#include "game/puzzle/RuntimeSplineView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace Mobrix {

class MoveView : public CurrentGameView {
 public:
  TOVAN_TYPE(MoveView, CurrentGameView)

  engine::Ref<RuntimeSplineView> runtimeSplineView;
  /// Base length of the end zone, in world units.
  float escapeLength = 1.0f;
  /// The main lane's length, set when the lane is fitted.
  float Length = 0.0f;

  /// Fits the lane to the vehicle at `rootTarget` facing `direction` within the controller's board bounds, and
  /// returns the vehicle's normalised position on it.
  float AdjustTo(const engine::Transform& rootTarget, int direction);
  /// The same within the given bounds.
  float AdjustTo(const engine::Transform& rootTarget, const BoardBounds& bounds, int direction);

  /// The world position of the exit curve's last knot, and of the main lane's front end.
  engine::Vector3 StartPoint() const;
  engine::Vector3 EndPoint() const;
  /// The end zone as a fraction of the lane at either end.
  float DeltaLength() const { return _deltaLength; }
  bool IsEscape(float t) const { return t <= _deltaLength || _deltaLength >= 1.0f - t; }
  /// The end zone becomes escapeLength + add long; the whole lane for a lane of no length.
  void Recalculate(float add);
  void LogCustom() override;

  RuntimeSplineView* GetRuntimeSplineView() const { return runtimeSplineView.Get(); }

 private:
  engine::Vector3 WorldKnot(const spline::SplineContainer* container) const;

  float _deltaLength = 0.0f;
};

}  // namespace Mobrix
