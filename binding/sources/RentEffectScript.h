// RentEffectScript: an action that rents an effect from the root's effect pools under a parent, at an offset and
// optionally with an index, now or after a delay.
#pragma once

#include "animation/base/BaseActionScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RentEffectScript : public BaseActionScript {
 public:
  TOVAN_TYPE(RentEffectScript, BaseActionScript)

  engine::Ref<engine::Transform> parent;
  /// The effect pool's key.
  int keyIndex = 0;
  /// Local position of the rented effect.
  engine::Vector3 actionOffset;
  /// Given to the effect when 0 or more.
  int actionIndex = -1;
  /// Scaled seconds before the rent; at once at 0 or less.
  float delay = 0.0f;
  /// A developer button.
  int testRent = 0;

  using BaseActionScript::StartAction;
  /// The rent at actionOffset with actionIndex, after the delay (ended with the view).
  void StartAction() override;
  void Prepare() override {}
  /// The same effect at local zero, given `index` when it is 0 or more.
  void Rent(int index);

 private:
  void RentAt(engine::Vector3 localPosition, int index);
};

}  // namespace tovan
