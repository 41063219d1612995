// IndexBindingSetActiveList and IndexBindingRemapActive: the value switches a list of objects, each by its own value
// or as a row of lit objects (stars earned, steps done).
#pragma once

#include <vector>

#include "animation/bindable/ActiveTargets.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

struct ActiveListItem {
  engine::Ref<engine::GameObject> target;
  int activeValue = 0;
  bool reverse = false;
};

class IndexBindingSetActiveList : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSetActiveList, IndexBindingScript)

  /// Each target is active when the value is its activeValue (inverted by its reverse).
  std::vector<ActiveListItem> items;

  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(items.size()); }
};

class IndexBindingRemapActive : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingRemapActive, IndexBindingScript)

  /// Object i is active when remapAdd + i is below the value.
  ObjectList corresponds;
  int remapAdd = 0;

  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(corresponds.size()); }
};

}  // namespace tovan
