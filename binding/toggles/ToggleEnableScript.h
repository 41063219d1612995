// The enabling toggles: the toggle members that switch renderers, widgets, scripts and colliders on and off.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextGraphic.h"

namespace tovan {

class ToggleScriptEnableMesh : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptEnableMesh, ToggleScript)
  engine::Ref<engine::MeshRenderer> meshRenderer;
  void Trigger(bool val) override;
  /// Set-up: the mesh renderer of the same object.
  void LoadComponent() override;
};

class ToggleScriptEnableComponent : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptEnableComponent, ToggleScript)
  engine::Ref<engine::ui::Image> img;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::ui::TextGraphic> text;
  void Trigger(bool val) override;
  void LoadComponent() override {}
};

class ToggleEnableScript : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleEnableScript, ToggleScript)
  std::vector<engine::Ref<engine::Behaviour>> monoBehaviours;
  std::vector<engine::Ref<engine::Collider>> colliders;
  void Trigger(bool val) override;
  /// Set-up: the second script component of this object.
  void LoadComponent() override;
};

}  // namespace tovan
