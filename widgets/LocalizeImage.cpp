/*
 * Gives an image the sprite and layout for a language, the device's own at start. Matching entries
 * are written over one another, so with no match the default entry's look remains.
 */
#include "widgets/LocalizeImage.h"

#include "platform/engine/Application.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

void LocalizeImage::Start() { Apply(engine::Application::systemLanguage()); }

void LocalizeImage::Apply(engine::SystemLanguage language) {
  ApplyLanguage(defaultItem, localizeItems, language, [this](const LocalizeItem& item) { ApplyItem(item); });
}

void LocalizeImage::ApplyItem(const LocalizeItem& item) {
  engine::ui::Image* image = target.Get();
  if (!image) return;
  // The rectangle is optional: without one, the sprite is still set.
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(image)) item.rectCopy.Apply(*rect);
  image->SetSprite(item.sprite);
}

}  // namespace tovan
