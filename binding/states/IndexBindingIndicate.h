// IndexBindingIndicate: the int binding member that shows whether an operated value is below, at or above a mark,
// as an arrow up or down next to a score.
#pragma once

#include <memory>

#include "binding/states/MathCompareData.h"
#include "platform/engine/ui/Image.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingIndicate : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingIndicate, IndexBindingScript)

  /// None, Ceil and Floor give -1 here.
  MathOperator math = MathOperator::None;
  int mathValue = 0;
  int compareValue = 0;
  engine::Ref<engine::ui::Image> target;
  std::shared_ptr<const engine::Sprite> onEqual;
  std::shared_ptr<const engine::Sprite> onSmaller;
  std::shared_ptr<const engine::Sprite> onGreater;

  /// The value operated as by the to-toggle member, but -1 for None, Ceil and Floor.
  int GetOperatedValue(int v) const;
  void OnValueChanged(int computedValue) override;
  bool IsNoComponent() const override { return !target; }
};

}  // namespace tovan
