// WorldToCanvasPoolItem: a pooled interface item at the canvas position of a world point whose action scripts
// take its parameter and run at rent, after a delay or once its animators have come in.
#pragma once

#include <vector>

#include "kernel/pools/PoolItem.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tovan {

class BaseRxAnimator;
class ParameterHandlerScript;

TOVAN_ENUM(StartActionWhen, int, OnRent = 0, AfterTime = 1, WhenFinishAnim = 2)

class WorldToCanvasPoolItem : public PoolItem {
 public:
  TOVAN_TYPE(WorldToCanvasPoolItem, PoolItem)

  /// Receive the item's parameter and run as its action.
  std::vector<engine::Ref<ParameterHandlerScript>> handlers;
  /// Start the animators at rent.
  bool animateOnRent = false;
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  tovan::StartActionWhen startActionWhen = tovan::StartActionWhen::AfterTime;
  /// Seconds of game time before the action, for AfterTime.
  float delayAction = 0.0f;

  /// The base's rent; then the action now, after delayAction, or when the animators are in; then StartAnimating
  /// with animateOnRent. What it schedules ends with the rental.
  void OnRent() override;
  /// Stores the parameter and hands it to every handler.
  void SetParameter(const PointParameter& param) override;
  /// The In of every animator; with WhenFinishAnim the action runs once when all of them have come in.
  void StartAnimating();
  /// Starts every handler, in order.
  void Action();
  /// Anchored position := the canvas position of the world point through the game controller's camera (no offset).
  virtual void SetPosFromWorld(engine::Vector3 worldPosition);
};

}  // namespace tovan
