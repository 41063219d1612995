// AdsItemPopupScene: the ad item popup and the shop entry that opens it.
#include "app/scene/AdsItemPopupScene.h"

#include "app/scene/SceneParts.h"
#include "economy/rewards/AdsItemView.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/BaseExchangeView.h"
#include "economy/shop/PopupAdsItem.h"
#include "game/puzzle/MetaGameKeys.h"
#include "platform/core/Log.h"

namespace Mobrix::AdsItemPopupScene {

void Add(engine::Transform* popupsUnder) {
  auto* popup = SceneParts::AddPopup<tovan::PopupAdsItem>("PopupAdsItem", popupsUnder);
  auto* video = SceneParts::AddView<tovan::AdsItemView>("Video", popup->transform());
  video->key = static_cast<int>(AdsItemKey::ShopGoldAds);
  video->watchAdsButton = SceneParts::AddView<engine::ui::Button>("WatchButton", video->transform());
  video->rewardView = SceneParts::AddView<tovan::RewardView>("Reward", video->transform());
  video->rewardView->txtAmount = SceneParts::AddText("Amount", video->rewardView->transform());
  popup->adsButton = video;

  const std::string itemName = "ShopItem_" + engine::EnumName(ShopItemKey::PackageGem2);
  engine::Transform* found = popupsUnder->Find("PopupShop");
  engine::Transform* item = found ? found->Find(itemName) : nullptr;
  auto* view = item ? item->gameObject()->GetComponent<tovan::BaseExchangeView>() : nullptr;
  if (!view) {
    engine::Debug::LogError("Mobrix : AdsItemPopupScene: no shop entry " + itemName + " to offer the video from");
    return;
  }
  view->whenNotAffordable = tovan::NotAffordableHandlerEnum::OpenAdsItemPopup;
  view->adsItemNotEnough = static_cast<int>(AdsItemKey::ShopGoldAds);
}

}  // namespace Mobrix::AdsItemPopupScene
