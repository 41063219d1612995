// MaterialPropertySetterToggleScript: a toggle that greys sprites out: off gives the own and the other renderers
// the grey material, on the default one, and a float property of the own renderer's material follows the value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Ref.h"

namespace engine {
class Material;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace tovan {

class MaterialPropertySetterToggleScript : public ToggleScript {
 public:
  TOVAN_TYPE(MaterialPropertySetterToggleScript, ToggleScript)

  /// The float property set on the own renderer's material.
  std::string nameOfP;
  /// Hundredths: the property is onValue / 100 when on, offValue / 100 when off.
  int onValue = 0;
  int offValue = 100;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::vector<engine::Ref<engine::Renderer>> otherRenderers;
  std::shared_ptr<engine::Material> grayMaterial;
  std::shared_ptr<engine::Material> defaultMaterial;
  /// No behaviour.
  int abc = 0;

  /// The sprite renderer of this object.
  void LoadComponent() override;
  void Trigger(bool isOn) override;
};

}  // namespace tovan
