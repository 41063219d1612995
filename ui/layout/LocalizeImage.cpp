/*
 * Applies the default sprite and rect first, then overwrites them with the entry for the system
 * language, so a language without an entry keeps the default.
 */
#include "ui/layout/LocalizeImage.h"

#include "platform/engine/Application.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

void LocalizeImage::Start() { Apply(engine::Application::systemLanguage()); }

void LocalizeImage::Apply(engine::SystemLanguage language) {
  ApplyItem(defaultItem);
  // The loop does not stop at a match: of two entries for one language, the later wins.
  for (const LocalizeItem& item : localizeItems)
    if (item.language == language) ApplyItem(item);
}

void LocalizeImage::ApplyItem(const LocalizeItem& item) {
  engine::ui::Image* image = target.Get();
  if (!image) return;
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(image)) item.rectCopy.Apply(*rect);
  image->SetSprite(item.sprite);
}

}  // namespace tovan
