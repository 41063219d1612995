// IndexBindingEnumState and IndexBindingQuantity: the value read as one enum state (or quantity) that shows or hides
// this object and its toggles when it matches.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingEnumState : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingEnumState, IndexBindingScript)

  ToggleList toggles;
  bool setActive = true;
  bool reverse = false;

  virtual int EnumState() const = 0;
  void OnValueChanged(int computedValue) override;
};

class IndexBindingQuantity : public IndexBindingEnumState {
 public:
  TOVAN_TYPE(IndexBindingQuantity, IndexBindingEnumState)
  int activeState = 0;
  int EnumState() const override { return activeState; }
};

}  // namespace tovan
