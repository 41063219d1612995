// OfferScene: the offer and pack views, each a shop item view with its buy button and its products shown.
#include "app/scene/OfferScene.h"

#include <string>

#include "app/scene/SceneParts.h"
#include "binding/buttons/ButtonOpenOffer.h"
#include "binding/buttons/CloseDialogButton.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/DependencyHomeShowPackOnStart.h"
#include "economy/shop/PopupOffer.h"
#include "economy/shop/PopupPackItem.h"
#include "economy/shop/ShopItemViewSpecialOffer.h"
#include "game/puzzle/MetaGameKeys.h"
#include "ui/popups/PopupPack.h"
#include "ui/screens/HomeScreen.h"

namespace Mobrix::OfferScene {
namespace {

using SceneParts::AddText;
using SceneParts::AddView;

/// The timed offer the scene shows.
constexpr ShopItemKey kOffer = ShopItemKey::WeekendPack;
/// Products shown per pack or offer view.
constexpr int kProductViews = 3;

/// A shop item view of `key` with its buy button, its price and its products.
template <class View>
View* AddSaleView(ShopItemKey key, engine::Transform* parent) {
  auto* view = AddView<View>(engine::EnumName(key), parent);
  view->key = static_cast<int>(key);
  view->inStockActiveThis = false;
  view->buyButton = AddView<engine::ui::Button>("BuyButton", view->transform());
  view->priceAmountText = AddText("Price", view->buyButton->transform());
  view->txtDescription = AddText("Description", view->transform());
  for (int i = 0; i < kProductViews; ++i) {
    auto* product = AddView<tovan::RewardView>("Product" + std::to_string(i), view->transform());
    product->txtAmount = AddText("Amount", product->transform());
    view->rewardViews.emplace_back(product);
  }
  return view;
}

void AddOffer(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  auto* popup = SceneParts::AddPopup<tovan::PopupOffer>("PopupOffer", popupsUnder);
  auto* view = AddSaleView<tovan::ShopItemViewSpecialOffer>(kOffer, popup->transform());
  popup->offers.emplace_back(view);
  auto* button = AddView<tovan::ButtonOpenOffer>("OfferButton", home.transform());
  button->key = static_cast<int>(kOffer);
  button->btn = button->gameObject()->AddComponent<engine::ui::Button>();
  // The screen shows or hides it at each show and each offer announcement.
  home.offerButtons.emplace_back(button);
}

void AddPacks(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  auto* popup = SceneParts::AddPopup<tovan::PopupPack>("PopupPack", popupsUnder);
  for (ShopItemKey key : {ShopItemKey::NoAds, ShopItemKey::StarterPack, ShopItemKey::MasterPack}) {
    auto* pack = AddSaleView<tovan::PopupPackItem>(key, popup->transform());
    pack->btnClose = AddView<engine::ui::Button>("CloseButton", pack->transform());
    popup->items.emplace_back(pack);
  }
  popup->dependencies.emplace_back(AddView<tovan::DependencyHomeShowPackOnStart>("PackOnStart", popup->transform()));
  home.checkShowPopups.push_back(tovan::InScreenPopupEnum::Pack);
  auto* button = AddView<engine::ui::Button>("PackButton", home.transform());
  button->gameObject()->AddComponent<tovan::ShowPackButton>()->key = static_cast<int>(ShopItemKey::StarterPack);
}

}  // namespace

void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  AddOffer(home, popupsUnder);
  AddPacks(home, popupsUnder);
}

}  // namespace Mobrix::OfferScene
