// ToggleScriptInteractable: a control shown as usable or not: the button's interactable flag, and for its images a
// grey material, an on or off sprite and an on or off colour (ImageColorChange, which other views share).
#pragma once

#include <memory>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextGraphic.h"
#include "platform/math/Color.h"

namespace tovan {

/// Images and texts coloured for on or off.
struct ImageColorChange {
  std::vector<engine::Ref<engine::ui::Image>> targets;
  std::vector<engine::Ref<engine::ui::TextGraphic>> targets2;
  engine::Color colorOn{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color colorOff{0.7f, 0.7f, 0.7f, 1.0f};

  /// Every target that is present gets colorOn or colorOff.
  void Toggle(bool value) const;
};

class ToggleScriptInteractable : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptInteractable, ToggleScript)

  engine::Ref<engine::ui::Button> button;
  std::vector<engine::Ref<engine::ui::Image>> targets;
  /// Off: the targets draw with it; on: with the default material. Unused while none is set.
  std::shared_ptr<engine::Material> grayMaterial;
  /// Used only when both are set.
  std::shared_ptr<const engine::Sprite> onSprite;
  std::shared_ptr<const engine::Sprite> offSprite;
  ImageColorChange colorChange;

  /// Button interactable = val, then the targets' material and sprite, then the colour change.
  void Trigger(bool val) override;
  /// Set-up: the button of this object, and a colour change over every image and text of it and its children.
  void LoadComponent() override;
};

}  // namespace tovan
