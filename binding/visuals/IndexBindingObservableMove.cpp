// BaseIndexBindingObservable and IndexBindingObservableMove: the routines.
#include "binding/visuals/IndexBindingObservableMove.h"

#include <algorithm>

#include "binding/scripts/ListIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tovan {

void BaseIndexBindingObservable::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // The old routine stops first, even when no new one may start, so two routines never move the
  // same target at once.
  _running.Stop();
  if (gameObject()->activeInHierarchy()) _running = StartCoroutine(IeOnChanged(computedValue));
}

engine::Routine BaseIndexBindingObservable::IeOnChanged(int v) {
  if (v < 0) co_await engine::NextFrame{};
}

void BaseIndexBindingObservable::OnDisable() {
  _running.Stop();
  IndexBindingScript::OnDisable();
}

engine::Transform& IndexBindingObservableMove::Target() { return target ? *target : *transform(); }

void IndexBindingObservableMove::OnValueChanged(int computedValue) {
  const bool shown = computedValue >= 0;
  // Called for its error alone; the index is dropped. The shorter list sets the limit: three
  // starts and two ends allow values 0 and 1. It stands before the activation so a bad value
  // changes nothing, and it covers the unchecked indexing in IeOnChanged.
  if (shown)
    CheckedListIndex("IndexBindingObservableMove: position", computedValue, std::min(startPos.size(), toPos.size()));
  // Must come before the base call, which starts the routine only on an object active in the
  // hierarchy.
  gameObject()->SetActive(shown);
  Target().gameObject()->SetActive(shown);
  BaseIndexBindingObservable::OnValueChanged(computedValue);
}

engine::Routine IndexBindingObservableMove::IeOnChanged(int v) {
  if (v < 0) co_return;
  const engine::Vector3 from = startPos[static_cast<std::size_t>(v)];
  const engine::Vector3 to = toPos[static_cast<std::size_t>(v)];
  do {
    engine::GameObject* object = Target().gameObject();
    if (active && delayIn > 0.0f) {
      object->SetActive(false);
      co_await engine::WaitForSeconds{delayActive};
    }
    Target().SetLocalPosition(from);
    object->SetActive(true);
    co_await engine::WaitForSeconds{delayIn};
    for (float t = 0.0f; t < timeMove;) {
      co_await engine::NextFrame{};
      t += engine::Time::deltaTime();
      // The last frame can carry t past timeMove, and a curve can overshoot; the clamp keeps the
      // target between the two positions.
      const float k = timeMove > 0.0f ? engine::Mathf::Clamp01(curve.Evaluate(t / timeMove)) : 1.0f;
      // Reckoned from the fixed ends, not the current position, so frame steps add up no error.
      // From x 0 to 10, k 0.25 gives 2.5.
      Target().SetLocalPosition(from + (to - from) * k);
    }
    co_await engine::WaitForSeconds{delayOut};
    if (active) object->SetActive(false);
    co_await engine::WaitForSeconds{delayAfterOut};
  } while (loop);
}

}  // namespace tovan
