// The look toggles: the toggle members that give their targets an on or an off colour, sprite, text or material.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextGraphic.h"
#include "platform/math/Color.h"

namespace tovan {

class BaseMyCustomFontText;

class ToggleScriptColorChange : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptColorChange, ToggleScript)

  engine::Ref<engine::ui::Image> target;
  engine::Ref<engine::ui::TextGraphic> target2;
  std::vector<engine::Ref<engine::SpriteRenderer>> target3;
  engine::Color whenOn{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color whenOff{0.5f, 0.5f, 0.5f, 1.0f};
  std::vector<engine::Ref<engine::ui::Image>> othersImages;
  std::vector<engine::Ref<engine::ui::TextGraphic>> otherTexts;

  void Trigger(bool val) override;
  /// Set-up: the image and the text of the same object.
  void LoadComponent() override;
};

class ToggleScriptSpriteChange : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptSpriteChange, ToggleScript)

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::ui::Image> img;
  std::shared_ptr<const engine::Sprite> on;
  std::shared_ptr<const engine::Sprite> off;

  void Trigger(bool val) override;
  /// Set-up: the sprite renderer and the image of the same object.
  void LoadComponent() override;
  /// Set-up: the image's sprite becomes the on or the off sprite.
  void LoadOn() override;
  void LoadOff() override;
};

class ToggleScriptTextChange : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptTextChange, ToggleScript)

  engine::Ref<engine::ui::TextGraphic> textMesh;
  engine::Ref<BaseMyCustomFontText> customText;
  std::string textOn;
  std::string textOff;

  void Trigger(bool val) override;
  /// Set-up: both texts of the same object.
  void LoadComponent() override;
};

class ToggleScriptChangeMaterial : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptChangeMaterial, ToggleScript)

  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::shared_ptr<engine::Material> onMaterial;
  std::shared_ptr<engine::Material> offMaterial;

  void Trigger(bool val) override;
  /// Set-up: the mesh renderer of the same object.
  void LoadComponent() override;
};

}  // namespace tovan
