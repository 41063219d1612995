// ShopLook: the shop as the window shows it: the balance over its rows, a row per item with its name, what it
// gives, its price with its currency icon and its buy button inside the panel, and the coins for a video with the
// popup that plays it; the reward popup a buy answers with, and the message dialog a refused buy answers with.
#pragma once

namespace tovan {
class DialogMessage;
class PopupAdsItem;
class PopupShop;
class PopupShowReward;
class ShopDatabase;
}  // namespace tovan

namespace Mobrix::SceneLook {

/// Lays out the shop; `catalogue` (absent: the rows show no price icon or product) gives each row's price kind and
/// first product.
void DressShop(tovan::PopupShop& shop, const tovan::ShopDatabase* catalogue);
/// The coins for a video over the shop: what the video pays and the button that plays it.
void DressAdsItem(tovan::PopupAdsItem& popup);
void DressReward(tovan::PopupShowReward& reward);
void DressMessage(tovan::DialogMessage& dialog);

}  // namespace Mobrix::SceneLook
