// The look toggles.
#include "binding/toggles/ToggleScriptSpriteChange.h"

#include "platform/engine/GameObject.h"
#include "widgets/BaseMyCustomFontText.h"

namespace tovan {

// Chooses the on or off value and writes it to whichever targets are present. The previous look
// isn't saved, so both values need to be filled in before use. Set-up finds targets on the same
// object, and a sprite can be captured from the image as the on or off one.
void ToggleScriptColorChange::Trigger(bool val) {
  const engine::Color color = val ? whenOn : whenOff;
  if (target) target->SetColor(color);
  if (target2) target2->SetColor(color);
  for (const auto& renderer : target3) {
    if (renderer) renderer->color = color;
  }
  for (const auto& image : othersImages) {
    if (image) image->SetColor(color);
  }
  for (const auto& text : otherTexts) {
    if (text) text->SetColor(color);
  }
}

void ToggleScriptColorChange::LoadComponent() {
  // Set-up replaces just these two references; target3, othersImages and otherTexts keep what was
  // put in them.
  target = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
  target2 = engine::Ref<engine::ui::TextGraphic>(GetComponent<engine::ui::TextGraphic>());
}

void ToggleScriptSpriteChange::Trigger(bool val) {
  const auto& sprite = val ? on : off;
  // An unset sprite is written as well, so a missing off sprite leaves the renderer with none.
  if (spriteRenderer) spriteRenderer->sprite = sprite;
  if (img) img->SetSprite(sprite);
}

void ToggleScriptSpriteChange::LoadComponent() {
  spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  img = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
}

void ToggleScriptSpriteChange::LoadOn() {
  // Reads the image alone: with just a sprite renderer present, the stored sprite stays unchanged.
  if (img) on = img->sprite();
}

void ToggleScriptSpriteChange::LoadOff() {
  if (img) off = img->sprite();
}

void ToggleScriptTextChange::Trigger(bool val) {
  const std::string& text = val ? textOn : textOff;
  if (textMesh) textMesh->SetText(text);
  if (customText) customText->SetText(text);
}

void ToggleScriptTextChange::LoadComponent() {
  textMesh = engine::Ref<engine::ui::TextGraphic>(GetComponent<engine::ui::TextGraphic>());
  customText = engine::Ref<BaseMyCustomFontText>(GetComponent<BaseMyCustomFontText>());
}

void ToggleScriptChangeMaterial::Trigger(bool val) {
  // Points this renderer at another material; the properties of the two materials aren't touched.
  if (meshRenderer) meshRenderer->sharedMaterial = val ? onMaterial : offMaterial;
}

void ToggleScriptChangeMaterial::LoadComponent() {
  meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}

}  // namespace tovan
