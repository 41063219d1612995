// ActionScriptRentFx: the timed rents.
#include "animation/actions/ActionScriptRentFx.h"

#include "animation/effects/EffectView.h"
#include "animation/pools/PoolManager.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"

namespace tovan {

void ActionScriptRentFx::StartAction() {
  if (effect == 0) return;
  // Each rent has its own timer from now, so the interval does not drift by a frame per rent. The timers are not
  // cancelled by a disable; they are dropped with the script.
  if (times < 2) {
    TovanExtensions::Timer(
        delay, [this] { Rent(); }, *this);
    return;
  }
  for (int k = 1; k <= times; ++k)
    TovanExtensions::Timer(
        delay + interval * static_cast<float>(k), [this] { Rent(); }, *this);
}

void ActionScriptRentFx::Rent() {
  tovan::PoolManager* pools = PoolManager();
  if (!pools) return;
  const engine::Vector3 position = transform()->position();
  EffectView* fx = pools->RentFx(effect, pools->uiFxParent.Get(), position);
  if (!fx) return;
  engine::Transform* placed = fx->transform();
  placed->SetLocalRotation(engine::Quaternion::identity());
  placed->SetPosition(position);
  engine::Vector3 local = placed->localPosition();
  local.z = 0.0f;
  placed->SetLocalPosition(local);
}

}  // namespace tovan
