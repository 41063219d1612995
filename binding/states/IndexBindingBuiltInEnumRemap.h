// IndexBindingBuiltInEnumRemap: turns an enum value into its position in a list of keys and pushes that on, as a
// tab bar shows the tab of a feature.
#pragma once

#include <vector>

#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

struct BuiltInList {
  /// A BuiltInEnumType number naming the enum family of the keys.
  int type = 0;
  std::vector<int> keys;
};

class IndexBindingBuiltInEnumRemap : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingBuiltInEnumRemap, IndexBindingScript)

  BuiltInList builtInList;
  /// Receive every position whose key is the value.
  IndexBindingList remaps;

  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(builtInList.keys.size()); }
};

}  // namespace tovan
