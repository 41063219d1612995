// BaseTweenScript: chaining and the stop.
#include "animation/tweens/BaseTweenScript.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/To.h"
#include "platform/tween/Tweens.h"

namespace tovan {

// The flag marks the scripts on the current call path, not those already visited. If A chains B
// and B chains A, B finds A passing and skips it. If A chains B and C and both chain D, D is
// called twice, as B has finished by then.
template <class Call>
void BaseTweenScript::ForOthers(Call call) {
  _passing = true;
  // Clears the flag on every way out, an exception included; a flag left set would make later
  // chains skip this script.
  struct Done {
    bool& passing;
    ~Done() { passing = false; }
  } done{_passing};
  for (const auto& other : others) {
    if (!other) continue;
    if (other->_passing) {
      // A script already passing the call down sits on this chain: calling it again would go round for ever.
      engine::Debug::LogError("tovan : tween script " + other->gameObject()->name() + " is reached again through " +
                                  gameObject()->name() + "'s others; skipped",
                              gameObject());
      continue;
    }
    call(*other);
  }
}

void BaseTweenScript::OnEnable() {
  BaseView::OnEnable();
  if (startOnEnable) Tween();
}

void BaseTweenScript::Tween() {
  CheckRegister();
  ForOthers([](BaseTweenScript& other) { other.Tween(); });
}

void BaseTweenScript::ResetTween() {
  ForOthers([](BaseTweenScript& other) { other.ResetTween(); });
}

// Unlike Tween and ResetTween, this is not passed on to `others`; chained scripts have to be
// stopped one by one.
void BaseTweenScript::StopTween() { tween::Kill(transform()); }

tween::Tween BaseTweenScript::NumberTween(float from, float to, float seconds, float delay,
                                          std::function<void(float)> onValue) {
  return tween::Float(from, to, seconds, std::move(onValue)).SetDelay(delay).SetTarget(this);
}

}  // namespace tovan
