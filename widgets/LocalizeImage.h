// LocalizeImage: an interface image localised without string tables: a default entry and entries by device
// language, each with its own sprite and rectangle layout.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SystemLanguage.h"
#include "widgets/LocalizeItem.h"

namespace engine::ui {
class Image;
}

namespace tovan {

class LocalizeImage : public engine::Behaviour {
 public:
  TOVAN_TYPE(LocalizeImage, engine::Behaviour)

  engine::Ref<engine::ui::Image> target;
  std::vector<LocalizeItem> localizeItems;
  LocalizeItem defaultItem;

  /// The default entry, then every entry of `language` in list order (the last one wins).
  void Apply(engine::SystemLanguage language);

 protected:
  /// The device's language.
  void Start() override;

 private:
  void ApplyItem(const LocalizeItem& item);
};

}  // namespace tovan
