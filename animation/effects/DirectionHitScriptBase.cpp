#include "animation/effects/DirectionHitScriptBase.h"

#include "platform/rx/FrameSources.h"

namespace tovan {

void DirectionHitScriptBase::Hit(int direction) {
  if (Busy) return;
  _disposable.Dispose();
  _disposable = rx::FromCoroutine([this, direction] { return OnHit(direction); })
                    .TakeUntilDisable(this)
                    .Subscribe([](const rx::Unit&) {});
}

}  // namespace tovan
