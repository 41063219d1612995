#include "animation/effects/DirectionHitScriptBase.h"

#include "platform/rx/FrameSources.h"

namespace tovan {

void DirectionHitScriptBase::Hit(int direction) {
  if (Busy) return;
  _disposable.Dispose();
  _disposable = rx::FromCoroutine([this, direction] { return OnHit(direction); })
                    // The reaction plays on through a disable (a hit object may be hidden mid-tilt) but not
                    // past its object's life.
                    .TakeUntilDestroy(this)
                    .Subscribe([](const rx::Unit&) {});
}

}  // namespace tovan
