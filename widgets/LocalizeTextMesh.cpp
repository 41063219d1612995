/*
 * Sets a text's font, layout, size and words for a language, picking one of several messages by
 * number. Each matching entry is applied in full over the default one, so the number is looked up,
 * and a missing one logged, in every entry applied.
 */
#include "widgets/LocalizeTextMesh.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/math/Mathf.h"

namespace tovan {

const std::string& LocalizeTextItem::Message(int number) const {
  if (number == 0) return message;
  if (number < 0 || static_cast<std::size_t>(number) > otherMessages.size()) {
    engine::Debug::LogError(engine::Format("no message {0} for {1}", number, engine::EnumName(language)));
    return message;
  }
  // Message 0 has its own field, so the list is shifted by one: number 2 is otherMessages[1].
  return otherMessages[static_cast<std::size_t>(number) - 1];
}

void LocalizeTextMesh::ApplyCurrentLanguage(int message) { Apply(engine::Application::systemLanguage(), message); }

void LocalizeTextMesh::Apply(engine::SystemLanguage language, int message) {
  ApplyLanguage(defaultItem, localizeItems, language,
                [this, message](const LocalizeTextItem& item) { ApplyItem(item, message); });
}

void LocalizeTextMesh::ApplyItem(const LocalizeTextItem& item, int message) {
  engine::ui::Text* text = target.Get();
  if (!text) return;
  text->SetFont(item.font);
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(text)) item.rectCopy.Apply(*rect);
  // The font size is set as a whole number, so 36.4 becomes 36.
  text->SetFontSize(engine::Mathf::RoundToInt(item.fontSize));
  text->SetText(item.Message(message));
}

}  // namespace tovan
