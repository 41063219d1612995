// PopupPreviewShopItem: the shown preview.
#include "economy/shop/PopupPreviewShopItem.h"

#include "economy/shop/ShopItemViewPreview.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Swaps the popup to the preview of one item that is in stock. For an unknown or sold-out item it
// returns before touching any preview, so what was on display stays, though the stored key has
// already changed.
void PopupPreviewShopItem::CheckShow(int key) {
  _key = key;
  const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
  const ShopItem* item = catalogue ? catalogue->GetShopItem(key) : nullptr;
  if (!item || !item->IsInStock()) return;
  for (const auto& preview : previews) {
    if (preview) preview->gameObject()->SetActive(false);
  }
  Show();
  SessionData().offerChecker.Set(key, true);
  for (const auto& preview : previews) {
    if (!preview || preview->Key() != key) continue;
    preview->gameObject()->SetActive(true);
    // The first match wins; another preview with the same key stays hidden.
    return;
  }
  engine::Debug::LogError("not found offer", this);
}

}  // namespace tovan
