// ActionScriptTransformRentFx: rents a pooled effect at a target its caller gives (a hit point, a vehicle),
// optionally under it or following it, and passes its index on to the effect.
#pragma once

#include <string>

#include "animation/base/BaseActionScript.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tovan {

class ActionScriptTransformRentFx : public BaseActionScriptTransform {
 public:
  TOVAN_TYPE(ActionScriptTransformRentFx, BaseActionScriptTransform)

  /// value: the effect key (below 0: none); value2: seconds of game time before the rent (0 or less: at once).
  IntFloat effect{-1, 0.0f};
  /// The effect follows the target's world position every frame.
  bool bindToHit = false;
  /// Rented under the target at the local position `offset`, else unparented at the target plus `offset`.
  bool setParent = false;
  engine::Vector3 offset;
  /// Editor aid; not read at run time.
  std::string typeNameOfHit;
  engine::Ref<engine::Transform> target;

  using BaseActionScript::StartAction;
  void SetTarget(engine::Transform* value) override { target = engine::Ref<engine::Transform>(value); }
  void StartAction() override;
  void Prepare() override {}
  /// The effect unparented at `position` plus `offset`.
  void RentFxWorld(engine::Vector3 position);

 private:
  void RentAtTarget();
};

}  // namespace tovan
