// IndexBindingIndicate: the sprite of the comparison.
#include "binding/states/IndexBindingIndicate.h"

namespace tovan {

// Operates on the value, then picks one of three sprites by comparing the result with
// compareValue.
int IndexBindingIndicate::GetOperatedValue(int v) const {
  if (math == MathOperator::None || math == MathOperator::Ceil || math == MathOperator::Floor) return -1;
  return Operate(math, v, mathValue);
}

void IndexBindingIndicate::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const int x = GetOperatedValue(computedValue);
  if (!target) return;
  // With math None and compareValue 0 the result is -1 for any input, so onSmaller shows.
  target->SetSprite(x == compareValue ? onEqual : x < compareValue ? onSmaller : onGreater);
}

}  // namespace tovan
