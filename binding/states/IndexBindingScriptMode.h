// IndexBindingScriptMode: routes a value below a threshold to one group of bindings and a value from it on, reduced
// modulo the threshold, to another, as one number that carries two kinds of id.
#pragma once

#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingScriptMode : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingScriptMode, IndexBindingScript)

  int threshold = 1000000;
  /// Receive values below the threshold unchanged.
  IndexBindingList otherMod;
  /// Receive values from the threshold on, modulo the threshold (unchanged when it is 0).
  IndexBindingList otherDivide;

  void OnValueChanged(int computedValue) override;
};

}  // namespace tovan
