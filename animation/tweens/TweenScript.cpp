// TweenScript: the swing.
#include "animation/tweens/TweenScript.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace tovan {

// Registration stores the placed local position, which Tween may start from and ResetTween
// restores; the moves are linear and target the transform, which is how the disable finds and
// kills them.
void TweenScript::Register() {
  BaseTweenScript::Register();
  _startPos = transform()->localPosition();
}

// Points 6 apart at a speed of 2 take 3 seconds; Tween rules out a speed of 0 before calling this.
float TweenScript::Leg(engine::Vector3 a, engine::Vector3 b) const { return engine::Vector3::Distance(a, b) / speed; }

void TweenScript::Swing() {
  tween::DOLocalMove(transform(), to2, Leg(to1, to2)).SetEase(engine::Ease::Linear).SetLoops(-1, tween::LoopType::Yoyo);
}

void TweenScript::Tween() {
  BaseTweenScript::Tween();
  transform()->SetLocalPosition(fromStartPos ? _startPos : to1);
  if (!(speed > 0.0f)) {
    // Every leg would last for ever (or a negative time): the object stays where it starts.
    engine::Debug::LogError("tovan : TweenScript on " + gameObject()->name() + " needs a speed above 0", gameObject());
    return;
  }
  if (!fromStartPos) {
    Swing();
    return;
  }
  // The swing waits for arrival, because its leg time is only right when it starts at `to1`. The
  // Ref turns the callback into nothing once the script is gone.
  tween::DOLocalMove(transform(), to1, Leg(_startPos, to1))
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = engine::Ref<TweenScript>(this)] {
        if (self) self->Swing();
      });
}

void TweenScript::ResetTween() {
  BaseTweenScript::ResetTween();
  transform()->SetLocalPosition(_startPos);
}

void TweenScript::OnDisable() {
  tween::Kill(transform());
  BaseTweenScript::OnDisable();
}

}  // namespace tovan
