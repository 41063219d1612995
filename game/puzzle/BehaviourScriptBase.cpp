/*
 * Moves an object back and forth between two local positions in an endless coroutine, which
 * StartAction subscribes to and which a disable ends.
 */
#include "game/puzzle/BehaviourScriptBase.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"
#include "platform/tween/Shortcuts.h"

namespace Mobrix {

void BehaviourScriptBase::StartAction() {
  // Ends by itself when the object is disabled.
  static_cast<void>(
      rx::FromCoroutine([this] { return IeDoingAction(); }).TakeUntilDisable(this).Subscribe([](const rx::Unit&) {}));
}

engine::Routine BehaviourScriptThutTho::IeDoingAction() {
  transform()->SetLocalPosition(from);
  bool outward = true;
  while (true) {
    tovan::TovanExtensions::OnChanged(actions, true);
    co_await tween::DOLocalMove(transform(), outward ? to : from, time).SetEase(curve).WaitForCompletion();
    // Only the outward leg switches off, so the toggles are off during the delayIn pause but stay
    // on through delayOut.
    if (outward) tovan::TovanExtensions::OnChanged(actions, false);
    co_await engine::WaitForSeconds{outward ? delayIn : delayOut};
    outward = !outward;
  }
}

}  // namespace Mobrix
