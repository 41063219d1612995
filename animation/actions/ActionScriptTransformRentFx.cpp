// ActionScriptTransformRentFx: renting at the target.
#include "animation/actions/ActionScriptTransformRentFx.h"

#include "animation/effects/EffectView.h"
#include "animation/pools/PoolManager.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/Transform.h"

namespace tovan {

void ActionScriptTransformRentFx::StartAction() {
  if (effect.value2 <= 0.0f) {
    RentAtTarget();
    return;
  }
  // Not cancelled by a disable; dropped with the script, and a target gone by then rents nothing.
  TovanExtensions::Timer(
      effect.value2, [this] { RentAtTarget(); }, *this);
}

void ActionScriptTransformRentFx::RentAtTarget() {
  tovan::PoolManager* pools = PoolManager();
  engine::Transform* at = target.Get();
  if (effect.value < 0 || !pools || !at) return;
  EffectView* fx = setParent ? pools->RentFx(effect.value, at, offset)
                             : pools->RentFxWorld(effect.value, nullptr, at->position() + offset);
  if (!fx) return;
  if (bindToHit) fx->BindToTransform(at);
  if (setIndex >= 1) fx->SetIndex(setIndex);
}

void ActionScriptTransformRentFx::RentFxWorld(engine::Vector3 position) {
  tovan::PoolManager* pools = PoolManager();
  if (effect.value < 0 || !pools) return;
  pools->RentFxWorld(effect.value, nullptr, position + offset);
}

}  // namespace tovan
