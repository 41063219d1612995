// AdsItemPopupScene: the ad item popup and the shop's video row that opens it.
#include "app/scene/AdsItemPopupScene.h"

#include "app/scene/SceneParts.h"
#include "binding/buttons/AdsItemView.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/PopupAdsItem.h"
#include "game/puzzle/MetaGameKeys.h"
#include "platform/core/Log.h"
#include "ui/popups/PopupShop.h"

namespace Mobrix::AdsItemPopupScene {
namespace {

constexpr int kVideoCoins = static_cast<int>(AdsItemKey::ShopGoldAds);

/// An ad item view of the catalogue's coins for a video, with what it pays.
tovan::AdsItemView* AddVideoCoins(const std::string& name, engine::Transform* parent) {
  auto* view = SceneParts::AddView<tovan::AdsItemView>(name, parent);
  view->key = kVideoCoins;
  view->rewardView = SceneParts::AddView<tovan::RewardView>("Reward", view->transform());
  view->rewardView->txtAmount = SceneParts::AddText("Amount", view->rewardView->transform());
  return view;
}

}  // namespace

void Add(engine::Transform* popupsUnder) {
  auto* popup = SceneParts::AddPopup<tovan::PopupAdsItem>("PopupAdsItem", popupsUnder);
  tovan::AdsItemView* video = AddVideoCoins("Video", popup->transform());
  video->watchAdsButton = SceneParts::AddView<engine::ui::Button>("WatchButton", video->transform());
  popup->adsButton = video;

  engine::Transform* found = popupsUnder->Find("PopupShop");
  auto* shop = found ? found->gameObject()->GetComponent<tovan::PopupShop>() : nullptr;
  if (!shop) {
    engine::Debug::LogError("Mobrix : AdsItemPopupScene: the scene has no shop to offer the video from");
    return;
  }
  // The shop's row shows the coins and how many are left today; its button offers them in the popup, where the
  // video's counters and its wait between videos show.
  tovan::AdsItemView* row = AddVideoCoins("VideoCoins", shop->transform());
  row->gameObject()->AddComponent<engine::ui::Button>();
  row->gameObject()->AddComponent<tovan::PopupAdsItemShowButton>()->adsItemKey = kVideoCoins;
  shop->ads.emplace_back(row);
}

}  // namespace Mobrix::AdsItemPopupScene
