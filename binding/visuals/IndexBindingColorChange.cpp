// The colour members.
#include "binding/visuals/IndexBindingColorChange.h"

#include "binding/scripts/ListIndex.h"
#include "platform/engine/GameObject.h"

namespace tovan {

void IndexBindingColorChange::OnValueChanged(int computedValue) {
  // The index is checked before a target is touched, so a bad value cannot leave some targets
  // coloured and others not.
  const engine::Color color = colors[CheckedListIndex("IndexBindingColorChange: colour", computedValue, colors.size())];
  if (spriteRenderer) spriteRenderer->color = color;
  if (target2) target2->SetColor(color);
  if (tmpText) tmpText->SetColor(color);
  for (const auto& particles : targetParticles) {
    if (particles) particles->main.startColor = color;
  }
}

void IndexBindingParticleColorChange::OnValueChanged(int computedValue) {
  // The flag is passed inverted, because the last argument asks for wrapping. With clampMode off,
  // value 4 among three colours picks entry 1.
  const std::size_t i =
      CheckedListIndex("IndexBindingParticleColorChange: colour", computedValue, colors.size(), !clampMode);
  if (_particleSystem) _particleSystem->main.startColor = colors[i];
}

void IndexBindingParticleMaterialChange::OnValueChanged(int computedValue) {
  const std::size_t i =
      CheckedListIndex("IndexBindingParticleMaterialChange: material", computedValue, materials.size(), !clampMode);
  // Looked up on first need and then kept, so a later change of _particleSystem does not replace a
  // renderer already found.
  if (!_rend && _particleSystem)
    _rend = engine::Ref<engine::Renderer>(_particleSystem->GetComponent<engine::Renderer>());
  if (_rend) _rend->sharedMaterial = materials[i];
}

}  // namespace tovan
