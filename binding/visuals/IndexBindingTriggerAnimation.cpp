// The animation members and the rectangle change.
#include "binding/visuals/IndexBindingTriggerAnimation.h"

#include "binding/scripts/ListIndex.h"

namespace tovan {

namespace {

// Shared by the two index members below; empty entries are skipped.
void SetIndex(const RxAnimatorList& animators, int value) {
  for (const auto& animator : animators) {
    if (animator) animator->SetIndex(value);
  }
}

}  // namespace

void IndexBindingTriggerAnimation::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  if (!animator) return;
  // The loop doesn't stop at the first match: two items with value 2 both fire, in list order.
  for (const TriggerAnimationItem& item : items) {
    if (item.value == computedValue) animator->SetTrigger(item.name);
  }
}

void IndexBindingTurnOffAnimator::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  for (const TurnOnAnimationCondition& condition : conditions) {
    for (const auto& animator : condition.animators) {
      // Written on every change, so it also switches back on: with condition 3, a value of 2 sets
      // turnOff and 3 clears it. An animator listed under several conditions keeps the result of
      // the last one.
      if (animator) animator->turnOff = computedValue < condition.condition;
    }
  }
}

void IndexBindingSetIndex::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  SetIndex(animators, computedValue);
}

void IndexBindingSetAnimatorIndex::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  SetIndex(anims, computedValue);
}

void IndexBindingRectChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // The index is checked before the rectangle is touched, even when rectTransform is empty.
  const RectCopy& copy =
      rectCopies[CheckedListIndex("IndexBindingRectChange: rectangle", computedValue, rectCopies.size())];
  if (rectTransform) copy.Apply(*rectTransform);
}

void IndexBindingRectChange::Copy(int index) {
  if (!rectTransform) return;
  const RectCopy copy = RectCopy::Copy(*rectTransform);
  // A negative index appends as well. With two copies stored, index 5 lands at position 2, not 5,
  // so no gaps arise.
  if (index >= 0 && static_cast<std::size_t>(index) < rectCopies.size()) {
    rectCopies[static_cast<std::size_t>(index)] = copy;
  } else {
    rectCopies.push_back(copy);
  }
}

}  // namespace tovan
