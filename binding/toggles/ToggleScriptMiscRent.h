// ToggleScriptMiscRent: the toggle member that rents a pooled item under its object while on and gives it back when
// off.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "animation/effects/MiscItemView.h"

namespace tovan {

class ToggleScriptMiscRent : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptMiscRent, ToggleScript)

  /// The misc pool key.
  int key = 0;

  /// A repeated value does nothing; on rents and keeps one item, off returns it.
  void Trigger(bool val) override;
  void LoadComponent() override {}
  MiscItemView* Rented() const { return _rent.Get(); }

 private:
  engine::Ref<MiscItemView> _rent;
  bool _lastValue = false;
};

}  // namespace tovan
