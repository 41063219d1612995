// ToggleLayerChange: the layer by name.
#include "binding/toggles/ToggleLayerChange.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/LayerMask.h"

namespace tovan {

void ToggleLayerChange::Trigger(bool val) {
  if (!_check) {
    _check = true;
    _layerOn = engine::LayerMask::NameToLayer(layerOn);
    _layerOff = engine::LayerMask::NameToLayer(layerOff);
  }
  const int layer = val ? _layerOn : _layerOff;
  // An unknown name is -1, which no object can be on.
  if (layer < 0) {
    engine::Debug::LogError("ToggleLayerChange: no layer named " + (val ? layerOn : layerOff), this);
    return;
  }
  gameObject()->SetLayer(layer);
}

}  // namespace tovan
