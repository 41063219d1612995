// ToggleScriptInteractable and ImageColorChange.
#include "binding/toggles/ToggleScriptInteractable.h"

#include "platform/engine/GameObject.h"

namespace tovan {

// Spreads one bool over a button, its images and its texts. Trigger sets the interactable flag,
// then material and sprite on its own targets, and hands the value to ImageColorChange, which
// keeps separate target lists.
void ImageColorChange::Toggle(bool value) const {
  const engine::Color color = value ? colorOn : colorOff;
  for (const auto& image : targets) {
    if (image) image->SetColor(color);
  }
  for (const auto& text : targets2) {
    if (text) text->SetColor(color);
  }
}

void ToggleScriptInteractable::Trigger(bool val) {
  if (button) button->SetInteractable(val);
  // With just one sprite set neither is applied, so the images keep the sprite they have.
  const bool swapSprites = onSprite && offSprite;
  for (const auto& image : targets) {
    if (!image) continue;
    if (grayMaterial) image->material = val ? nullptr : grayMaterial;
    if (swapSprites) image->SetSprite(val ? onSprite : offSprite);
  }
  colorChange.Toggle(val);
}

void ToggleScriptInteractable::LoadComponent() {
  button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  // The fresh value also puts colorOn and colorOff back to their defaults, so custom colours have
  // to be set after set-up.
  colorChange = ImageColorChange{};
  for (auto* image : GetComponentsInChildren<engine::ui::Image>(true)) colorChange.targets.emplace_back(image);
  for (auto* text : GetComponentsInChildren<engine::ui::TextGraphic>(true)) colorChange.targets2.emplace_back(text);
}

}  // namespace tovan
