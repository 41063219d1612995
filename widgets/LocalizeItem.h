// LocalizeItem: a localised image's entry for one device language, and the walk both localised components make
// over their entries.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/SystemLanguage.h"
#include "platform/engine/render/Sprite.h"
#include "widgets/RectCopy.h"

namespace tovan {

struct LocalizeItem {
  engine::SystemLanguage language = engine::SystemLanguage::English;
  RectCopy rectCopy;
  std::shared_ptr<const engine::Sprite> sprite;
};

/// `defaultItem`, then every entry of `language` in list order, so the last match wins.
template <class Item, class Apply>
void ApplyLanguage(const Item& defaultItem, const std::vector<Item>& items, engine::SystemLanguage language,
                   Apply&& apply) {
  apply(defaultItem);
  for (const Item& item : items)
    if (item.language == language) apply(item);
}

}  // namespace tovan
