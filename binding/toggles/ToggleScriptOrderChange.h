// ToggleScriptOrderChange and ToggleScriptSortOrder: the toggle members that move a renderer to an on or an off
// drawing order, with the bound renderers following.
#pragma once

#include <string>

#include "animation/bindable/ToggleScript.h"
#include "animation/effects/BindSortingOrder.h"
#include "model/ValueRecords.h"

namespace tovan {

class ToggleScriptOrderChange : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptOrderChange, ToggleScript)
  engine::Ref<engine::SpriteRenderer> render;
  IntOnOff sortOrderOnOff;
  StringOnOff layerOrderOn{"Default", "Default"};
  BindSortingList binds;
  void Trigger(bool val) override;
  /// Set-up: the sprite renderer of the same object.
  void LoadComponent() override;
};

class ToggleScriptSortOrder : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptSortOrder, ToggleScript)
  engine::Ref<engine::SpriteRenderer> target;
  IntString orderInLayersOn;
  IntString orderInLayersOff;
  BindSortingList binds;
  void Trigger(bool val) override;
  void LoadComponent() override;
};

}  // namespace tovan
