// LocalizeTextMesh: an interface text localised without string tables: a default entry and entries by device
// language, each with its font, size, rectangle layout and messages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/engine/ui/Font.h"
#include "widgets/LocalizeItem.h"

namespace engine::ui {
class Text;
}

namespace tovan {

struct LocalizeTextItem {
  engine::SystemLanguage language = engine::SystemLanguage::English;
  RectCopy rectCopy;
  std::shared_ptr<const engine::ui::Font> font;
  float fontSize = 36.0f;
  /// Message 0.
  std::string message;
  /// Messages 1 and on.
  std::vector<std::string> otherMessages;

  /// Message `number`; `message` (logged) for a number the entry lacks.
  const std::string& Message(int number) const;
};

class LocalizeTextMesh : public engine::Behaviour {
 public:
  TOVAN_TYPE(LocalizeTextMesh, engine::Behaviour)

  engine::Ref<engine::ui::Text> target;
  std::vector<LocalizeTextItem> localizeItems;
  LocalizeTextItem defaultItem;

  /// The default entry, then every entry of `language` in list order (the last one wins), each with message
  /// `message`.
  void Apply(engine::SystemLanguage language, int message);
  void ApplyCurrentLanguage(int message);

 protected:
  /// The device's language, message 0.
  void Start() override { ApplyCurrentLanguage(0); }

 private:
  void ApplyItem(const LocalizeTextItem& item, int message);
};

}  // namespace tovan
