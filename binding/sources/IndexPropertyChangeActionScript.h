// IndexPropertyChangeActionScript: a retriever that writes a fixed value into its property when invoked (the
// before-actions of buttons).
#pragma once

#include "binding/sources/BaseIndexPropertySourceRetriever.h"

namespace tovan {

class IndexPropertyChangeActionScript : public BaseIndexPropertySourceRetriever {
 public:
  TOVAN_TYPE(IndexPropertyChangeActionScript, BaseIndexPropertySourceRetriever)

  int value = 0;

  /// Writes `value` into the property; nothing while it is unresolved.
  void Invoke() {
    if (rx::IntReactiveProperty* property = Property()) property->SetValue(value);
  }
};

}  // namespace tovan
