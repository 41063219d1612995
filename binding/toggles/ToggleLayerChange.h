// ToggleLayerChange: the toggle member that moves its object between two named physics layers, as a vehicle that
// stops being hit while it drives away.
#pragma once

#include <string>

#include "animation/bindable/ToggleScript.h"

namespace tovan {

class ToggleLayerChange : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleLayerChange, ToggleScript)

  std::string layerOn;
  std::string layerOff;

  /// The names are resolved at the first call; an unknown name keeps the object's layer and logs.
  void Trigger(bool val) override;
  void LoadComponent() override {}

 private:
  bool _check = false;
  int _layerOn = -1;
  int _layerOff = -1;
};

}  // namespace tovan
