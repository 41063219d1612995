// RectPosCopyFromWorld: the move onto an anchor.
#include "binding/scripts/RectPosCopyFromWorld.h"

#include "common/extensions/TimingExtensions.h"

namespace tovan {

void RectPosCopyFromWorld::Start() {
  if (setOnStart) Trigger(true);
}

void RectPosCopyFromWorld::OnDestroy() { _pending.Dispose(); }

void RectPosCopyFromWorld::Trigger(bool val) {
  // The anchor is chosen now and captured by the timer, so reassigning tfOn or tfOff during the
  // delay does not redirect this move.
  engine::Ref<engine::Transform> anchor = val ? tfOn : tfOff;
  if (delay <= 0.0f) {
    MoveOnto(anchor.Get());
    return;
  }
  // A newer delayed toggle replaces the waiting one, so on followed quickly by off moves only to
  // off.
  _pending.Dispose();
  _pending = TovanExtensions::Timer(delay, [self = engine::Ref<RectPosCopyFromWorld>(this), anchor] {
    if (self) self->MoveOnto(anchor.Get());
  });
}

void RectPosCopyFromWorld::MoveOnto(const engine::Transform* anchor) {
  if (!anchor) return;
  for (const auto& target : targets) {
    if (!target) continue;
    // Read before the world move, which changes it. With keepX, a kept (10, 20) and a placed (50,
    // 60) end as (10, 60).
    const engine::Vector2 kept = target->anchoredPosition();
    target->SetPosition(anchor->position());
    engine::Vector2 placed = target->anchoredPosition();
    if (keepX) placed.x = kept.x;
    if (keepY) placed.y = kept.y;
    target->SetAnchoredPosition(placed);
    engine::Vector3 local = target->localPosition();
    // The world move also brings in the anchor's depth; this puts the element back at its parent's
    // z.
    local.z = 0.0f;
    target->SetLocalPosition(local);
  }
}

}  // namespace tovan
