// The float progress members that lay a value over a look: a fill, an anchored position, a size, a colour fade, a
// transform's position, angles and scale, and a material value. Values are normally 0 to 1; the moves clamp them.
#pragma once

#include <string>
#include <vector>

#include "animation/bindable/ProgressScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tovan {

class ProgressScriptFill : public ProgressScript {
 public:
  TOVAN_TYPE(ProgressScriptFill, ProgressScript)

  engine::Ref<engine::ui::Image> fillImg;

  /// The image's fill amount becomes the value (the image keeps it within 0..1).
  void Trigger(float value) override;
  /// The same without keeping the value as the last one.
  void SetInstant(float value);
};

class ProgressScriptAnchorPos : public ProgressScript {
 public:
  TOVAN_TYPE(ProgressScriptAnchorPos, ProgressScript)

  /// An inspector label.
  int abc123 = 0;
  engine::Ref<engine::ui::RectTransform> rt;
  engine::Vector3 from;
  engine::Vector3 to;

  /// Anchored position from + (to - from) * clamp01(value), in x and y.
  void Trigger(float value) override;
  /// Set-up: the current anchored position (z 0) becomes `from` or `to`.
  void CopyFrom();
  void CopyTo();
};

class ProgressScriptSize : public ProgressScript {
 public:
  TOVAN_TYPE(ProgressScriptSize, ProgressScript)

  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Vector2 from{0.0f, 100.0f};
  engine::Vector2 to{1000.0f, 100.0f};

  /// Size from + (to - from) * clamp01(value).
  void Trigger(float value) override;
};

class ProgressScriptFade : public ProgressScript {
 public:
  TOVAN_TYPE(ProgressScriptFade, ProgressScript)

  std::vector<engine::Ref<engine::ui::Image>> target1;
  std::vector<engine::Ref<engine::SpriteRenderer>> target2;
  engine::Color colorOn{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color colorOff{1.0f, 1.0f, 1.0f, 0.0f};

  /// Every target's colour: colorOff + (colorOn - colorOff) * clamp01(value), all four channels.
  void Trigger(float value) override;
};

class ProgressScriptTween : public ProgressScript {
 public:
  TOVAN_TYPE(ProgressScriptTween, ProgressScript)

  /// An inspector label.
  int abc123 = 0;
  bool localPos = true;
  engine::Vector3 from;
  engine::Vector3 to;
  engine::Vector3 toReverse;
  bool euler = false;
  engine::Vector3 fromEuler;
  engine::Vector3 toEuler;
  engine::Vector3 toEulerReverse;
  bool scale = false;
  engine::Vector3 fromScale;
  engine::Vector3 toScale;
  engine::Vector3 toScaleReverse;

  /// The flagged parts of this object's transform go from their `from` toward their `to` by clamp01(value).
  void Trigger(float value) override;
  /// The base forwarding; then forward as Trigger, or on the way back toward the reverse ends (the last value
  /// stays).
  void TriggerToggle(float value, bool reverse) override;
  /// Set-up: the current local position becomes `from` or `to`.
  void CopyFrom();
  void CopyTo();

 private:
  void Apply(float value, engine::Vector3 position, engine::Vector3 angles, engine::Vector3 scaleTo);
};

class ProgressFillMaterial : public ProgressScript {
 public:
  TOVAN_TYPE(ProgressFillMaterial, ProgressScript)

  std::string propertyName = "shader_property_name_here";
  engine::Ref<engine::MeshRenderer> meshRenderer;

  /// The float property of the renderer's own material becomes the value.
  void Trigger(float value) override;

 protected:
  /// Fixes the property the value goes to.
  void Register() override;

 private:
  std::string _propertyId;
};

}  // namespace tovan
