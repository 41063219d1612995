// The colour members of the int binding: the value picks a colour for images, texts, sprites and particle starts,
// or a particle material. They skip the base step: nothing is kept or forwarded.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/render/Material.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextGraphic.h"
#include "platform/math/Color.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingColorChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingColorChange, IndexBindingScript)
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::ui::Image> target2;
  engine::Ref<engine::ui::TextGraphic> tmpText;
  std::vector<engine::Ref<engine::ParticleSystem>> targetParticles;
  std::vector<engine::Color> colors;
  /// colors[v] on every target; a value outside the list is an out-of-range error that colours nothing.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(colors.size()); }
};

class IndexBindingParticleColorChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingParticleColorChange, IndexBindingScript)
  engine::Ref<engine::ParticleSystem> _particleSystem;
  std::vector<engine::Color> colors;
  /// Without it the value wraps into the list.
  bool clampMode = false;
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(colors.size()); }
};

class IndexBindingParticleMaterialChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingParticleMaterialChange, IndexBindingScript)
  engine::Ref<engine::ParticleSystem> _particleSystem;
  std::vector<std::shared_ptr<engine::Material>> materials;
  bool clampMode = false;
  /// The particle renderer; the particle system's own when empty.
  engine::Ref<engine::Renderer> _rend;
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(materials.size()); }
};

}  // namespace tovan
