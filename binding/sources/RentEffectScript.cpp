// RentEffectScript: the rent.
#include "binding/sources/RentEffectScript.h"

#include "animation/pools/PoolManager.h"
#include "common/extensions/TimingExtensions.h"

namespace tovan {

// Both the action and the direct Rent end in RentAt, which does nothing when there are no pools.
void RentEffectScript::StartAction() {
  if (delay > 0.0f) {
    // The callback captures `this`, so the offset and index are read when the delay ends, not when
    // the action starts.
    TovanExtensions::Timer(
        delay, [this] { RentAt(actionOffset, actionIndex); }, *this);
  } else {
    RentAt(actionOffset, actionIndex);
  }
}

void RentEffectScript::Rent(int index) { RentAt(engine::Vector3(0.0f, 0.0f, 0.0f), index); }

void RentEffectScript::RentAt(engine::Vector3 localPosition, int index) {
  tovan::PoolManager* pools = PoolManager();
  if (!pools) return;
  EffectView* effect = pools->RentFx(keyIndex, parent.Get(), localPosition);
  // A negative index, the default, leaves the effect's own index untouched.
  if (effect && index >= 0) effect->SetIndex(index);
}

}  // namespace tovan
