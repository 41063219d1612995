// BlockAchievementScrollItem: a recycled scroll-list item that hands the index of the entry it now shows to its int
// bindings.
#pragma once

#include "widgets/RxScrollItem.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class BlockAchievementScrollItem : public RxScrollItem {
 public:
  TOVAN_TYPE(BlockAchievementScrollItem, RxScrollItem)

  IndexBindingList bindingScripts;

  /// The base, then the index to every binding.
  void OnValueChanged() override;
};

}  // namespace tovan
