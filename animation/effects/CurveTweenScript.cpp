// CurveTweenScript: the arc.
#include "animation/effects/CurveTweenScript.h"

#include <algorithm>

#include "common/extensions/ValueExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"
#include "platform/tween/Tweens.h"

namespace tovan {

// The object is shown before the move is tied to its disable. Disposing the previous move first
// keeps two routines from writing the position in turns.
void CurveTweenScript::Tween() {
  BaseTweenScript::Tween();
  if (deactive) gameObject()->SetActive(true);
  _disposable.Dispose();
  engine::Ref<CurveTweenScript> self(this);
  _disposable = rx::FromMicroCoroutine([self]() -> engine::Routine { return self->Move(); })
                    .TakeUntilDisable(this)
                    .Subscribe([self](const rx::Unit&) {
                      // Only a move that arrived hides the object; a disable ends it without this.
                      if (self && self->deactive) self->gameObject()->SetActive(false);
                    });
}

// The markers are checked and read only after the delay, so they may still be moved or assigned
// while it runs; once the arc has begun, its three points are fixed.
engine::Routine CurveTweenScript::Move() {
  // Each step of the light-weight runner lasts one frame, so the delay is counted frame by frame.
  for (float waited = 0.0f; waited < delay; waited += engine::Time::deltaTime()) co_await engine::NextFrame{};
  if (!from || !to) {
    engine::Debug::LogError("tovan : CurveTweenScript on " + gameObject()->name() + " needs both markers",
                            gameObject());
    co_return;
  }
  const engine::Vector3 p0 = from->position();
  const engine::Vector3 p2 = to->position();
  const engine::Vector3 p1 = p0 + anchor;
  // With `time` 1 and frames of 0.4 s the arc is sampled at 0.4, 0.8 and then 1.0, the 1.2 being
  // cut by the min. A `time` of 0 or less skips the loop, and its division, and lands directly on
  // the end marker.
  for (float t = 0.0f; t < time;) {
    t += engine::Time::deltaTime();
    transform()->SetPosition(TovanExtensions::Bezier2(p0, p1, p2, std::min(t / time, 1.0f)));
    co_await engine::NextFrame{};
  }
  transform()->SetPosition(p2);
}

// The position is set before hiding, so the object is already at the start when next shown. With
// `deactive`, switching it off also ends a running move.
void CurveTweenScript::ResetTween() {
  BaseTweenScript::ResetTween();
  if (from) transform()->SetPosition(from->position());
  if (deactive) gameObject()->SetActive(false);
}

void CurveTweenScript::OnDisable() {
  tween::Kill(transform());
  BaseTweenScript::OnDisable();
}

}  // namespace tovan
