// ToggleScriptAnchorPos and ToggleScriptSizeDelta: the toggle members that move or resize an interface rectangle
// between an on and an off value.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector2.h"

namespace tovan {

class ToggleScriptAnchorPos : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptAnchorPos, ToggleScript)
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Vector2 onAnchorPos;
  engine::Vector2 offAnchorPos;
  void Trigger(bool val) override;
  /// Set-up: this object's rectangle.
  void LoadComponent() override;
  /// Set-up: the current anchored position becomes the on or the off one.
  void LoadOn() override;
  void LoadOff() override;
};

class ToggleScriptSizeDelta : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptSizeDelta, ToggleScript)
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Vector2 sizeOn{0.0f, -100.0f};
  engine::Vector2 sizeOff;
  void Trigger(bool val) override;
  void LoadComponent() override;
};

}  // namespace tovan
