// ScriptAnimationGroup: the clock and the items' looks.
#include "animation/animators/ScriptAnimationGroup.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"

namespace tovan {
namespace {

/// `start` before `delay`, `end` after `delay` + `time`, a linear blend between; a channel of no length is at its
/// end from its delay on.
template <class T>
T Channel(float tau, float delay, float time, T start, T end) {
  if (tau < delay) return start;
  // The length test also keeps the division below away from zero. With delay 1 and time 2, a blend
  // from 0 to 10 gives 5 at tau 2.
  if (tau > delay + time || !(time > 0.0f)) return end;
  return start + (end - start) * engine::Mathf::Clamp01((tau - delay) / time);
}

}  // namespace

void ScriptAnimationItem::Register() {
  BaseFrameworkView::Register();
  _rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
  // The fade targets are looked up only if Fade is on at registration.
  if (Fade) _fade.Find(*gameObject());
}

// The channels run side by side, so the longest one counts, not their sum: a Move of 2 seconds and
// a Fade of 3 with a Delay of 1 give 4. ActiveTime plays no part in it.
float ScriptAnimationItem::GetLargestTime() const {
  float a = 0.0f;
  if (Move) a = std::max(MoveDelay + MoveTime + MoveDelayAfter, 0.0f);
  if (Scale) a = std::max(a, ScaleDelay + ScaleTime + ScaleDelayAfter);
  if (Fade) a = std::max(a, FadeDelay + FadeTime + FadeAfter);
  return a + Delay;
}

void ScriptAnimationItem::OnChanged(float time) {
  CheckRegister();
  const float tau = time - Delay;
  // Both limits are moments on the item's own clock, which starts after Delay. ActiveTime is not a
  // length: with ActiveDelay 1 and ActiveTime 3 the item shows from 1 up to, but not including, 3.
  if (tau < ActiveDelay || tau >= ActiveTime) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (Move) {
    const engine::Vector3 position = Channel(tau, MoveDelay, MoveTime, StartMove, EndMove);
    if (_rectTransform) {
      // A UI item is placed by its anchored position, so the z of the move is dropped.
      _rectTransform->SetAnchoredPosition({position.x, position.y});
    } else {
      transform()->SetLocalPosition(position);
    }
  }
  if (Scale) transform()->SetLocalScale(Channel(tau, ScaleDelay, ScaleTime, StartScale, EndScale));
  if (Fade) applyAlpha(Channel(tau, FadeDelay, FadeTime, StartFade, EndFade));
}

void ScriptAnimationItem::applyAlpha(float a) { _fade.SetAlpha(a); }

void ScriptAnimationGroup::OnEnable() {
  if (!IdleOnEnable) return;
  float maxTime = 0.0f;
  bool any = false;
  for (const auto& item : Items) {
    if (!item) continue;
    any = true;
    // The longest item sets the length of the group's loop. It is measured once per enable and
    // captured by the subscription, so later changes to items or their times count from the next
    // enable.
    maxTime = std::max(maxTime, item->GetLargestTime());
  }
  if (!any) {
    engine::Debug::LogError("tovan : ScriptAnimationGroup on " + gameObject()->name() + " has no items to play",
                            gameObject());
    return;
  }
  idle = rx::EveryUpdate().TakeUntilDestroy(this).Subscribe([this, maxTime](long) { Tick(maxTime); });
}

void ScriptAnimationGroup::Tick(float maxTime) {
  t += engine::Time::deltaTime();
  // Taking off whole loops keeps the remainder and so the rhythm: with a loop of 2 seconds, 4.5
  // becomes 0.5. A length of 0 must skip this, as the subtraction would never end.
  if (maxTime > 0.0f && t > maxTime) {
    do {
      t -= maxTime;
    } while (t > maxTime);
  }
  for (const auto& item : Items) {
    if (item) item->OnChanged(t);
  }
}

void ScriptAnimationGroup::OnDisable() {
  idle.Dispose();
  // The next enable starts the loop from its beginning.
  t = 0.0f;
}

}  // namespace tovan
