// ShopLook: the shop's rows in panel fractions, their faces in screen fractions, the reward popup and the message
// dialog over it.
#include "app/scene/ShopLook.h"

#include <string>
#include <vector>

#include "app/scene/CurrencyLook.h"
#include "app/scene/LookParts.h"
#include "app/scene/MetaGameLook.h"
#include "app/scene/SceneLook.h"
#include "binding/buttons/AdsItemView.h"
#include "economy/model/ShopDatabase.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/BaseShopItemView.h"
#include "economy/shop/PopupAdsItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/dialogs/ButtonWithText.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/popups/PopupShop.h"

namespace Mobrix::SceneLook {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr Vector2 kShopPanel{960.0f, 1520.0f};
/// Rows from this far below the panel's top (past the title band and the balance), this far apart.
constexpr float kBalanceFromTop = 290.0f;
constexpr float kFirstRowFromTop = 410.0f;
constexpr float kRowPitch = 156.0f;
constexpr float kRowHeight = 136.0f;
/// A row spans this share of the panel's width, centred; its parts are placed in shares of the row.
constexpr float kRowLeft = 0.03f;
constexpr float kRowWidth = 0.94f;
constexpr float kBuyColumn = 0.76f;
constexpr float kVideoColumn = 0.93f;
constexpr Vector2 kBuyFace{170.0f, 108.0f};
constexpr Vector2 kVideoFace{124.0f, 108.0f};
constexpr int kRowFont = 38;
/// The shop's faces draw over its panel; the reward popup and the message dialog over the shop and its faces.
constexpr int kShopFaceOrder = kPopupOrder + 1;
constexpr int kRewardOrder = kPopupOrder + 15;
/// The ad item popup over the shop and its faces, under the reward its video pays.
constexpr int kAdsItemOrder = kPopupOrder + 5;
constexpr int kMessageOrder = kPopupOrder + 20;

float RowY(int index) { return 1.0f - (kFirstRowFromTop + kRowPitch * static_cast<float>(index)) / kShopPanel.y; }

/// A point `x` of the way along row `index`, on the screen.
Vector2 RowOnScreen(int index, float x) { return OnScreen(kShopPanel, {kRowLeft + kRowWidth * x, RowY(index)}); }

/// Row `index` of the panel, named after what it sells.
RectTransform* AddRow(RectTransform& panel, int index, const std::string& name) {
  const float y = RowY(index);
  RectTransform* row = AddArea(name + "Row", &panel, {kRowLeft, y}, {kRowLeft + kRowWidth, y}, {0.0f, kRowHeight});
  AddImage(*row, kQuestRow, false);
  return row;
}

engine::ui::Text* AddRowText(RectTransform& row, const std::string& name, float from, float to,
                             engine::ui::TextAnchor alignment) {
  engine::ui::Text* text = AddText(*AddArea(name, &row, {from, 0.0f}, {to, 1.0f}), "", kRowFont, kLabel);
  text->SetAlignment(alignment);
  return text;
}

/// What the item gives first: its amount beside its icon.
void AddGives(RectTransform& row, const tovan::Product& product) {
  RectTransform* area = AddArea("Gives", &row, {0.45f, 0.0f}, {0.66f, 1.0f});
  engine::ui::Text* amount = AddText(*SplitForIcon(*area, IconOf(product.quantity), 56.0f),
                                     "+" + std::to_string(product.amount), kRowFont, kLabel);
  amount->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
}

/// The buy button's face, which shows the price beside its currency's icon (a store price has none).
void DressBuy(tovan::BaseShopItemView& view, int index, const tovan::ShopPrice* price) {
  if (!view.buyButton) return;
  RectTransform* face = AddPlainButtonFace(*view.buyButton->gameObject(), kShopFaceOrder,
                                           RowOnScreen(index, kBuyColumn), kBuyFace, "", kPlayFace);
  const std::string_view icon = price ? IconOf(price->quantity) : std::string_view();
  RectTransform* priceArea = icon.empty() ? face : SplitForIcon(*face, icon, 64.0f);
  view.priceAmountText = AddText(*AddArea("Price", priceArea, {0.0f, 0.0f}, {1.0f, 1.0f}), "", 44, kDarkLabel);
}

/// One item's row: its name (and, when its stock is counted, what is left under it), what it gives, its buy button
/// and, for an item also earned by video, its watch button.
void DressItem(tovan::BaseShopItemView& view, RectTransform& panel, int index, const tovan::ShopItem* item) {
  RectTransform* row = AddRow(panel, index, view.gameObject()->name());
  const bool counted = item && item->Price().priceKey.stockType != tovan::StockType::None;
  view.txtDescription = AddRowText(*row, "Name", 0.02f, 0.44f, engine::ui::TextAnchor::MiddleLeft);
  if (counted) {
    PlaceArea(*RectTransform::Of(view.txtDescription.Get()), {0.02f, 0.45f}, {0.44f, 1.0f});
    view.progressText = AddRowText(*row, "Stock", 0.02f, 0.44f, engine::ui::TextAnchor::MiddleLeft);
    PlaceArea(*RectTransform::Of(view.progressText.Get()), {0.02f, 0.0f}, {0.44f, 0.45f});
  }
  if (item && !item->products.empty()) AddGives(*row, item->products.front());
  const tovan::ShopPrice price = item ? item->Price() : tovan::ShopPrice();
  DressBuy(view, index, item ? &price : nullptr);
  if (engine::Transform* watch = view.transform()->Find("WatchButton"))
    AddPlainButtonFace(*watch->gameObject(), kShopFaceOrder, RowOnScreen(index, kVideoColumn), kVideoFace, "Video",
                       kSecondFace, 0.34f);
}

/// The coins for a video: a row like the items', its watch button where they have their buy button.
void DressVideoCoins(tovan::AdsItemView& view, RectTransform& panel, int index) {
  RectTransform* row = AddRow(panel, index, view.gameObject()->name());
  AddRowText(*row, "Name", 0.02f, 0.44f, engine::ui::TextAnchor::MiddleLeft)->SetText("Coins for a video");
  if (tovan::RewardView* reward = view.rewardView.Get()) {
    RectTransform* area = RectTransform::Of(reward->gameObject());
    area->SetParent(row, false);
    PlaceArea(*area, {0.45f, 0.0f}, {0.66f, 1.0f});
    DressAmountWithIcon(*reward, *area, kRowFont, "+", kLabel);
  }
  // The row's button offers the video in the ad item popup, which plays it.
  AddPlainButtonFace(*view.gameObject(), kShopFaceOrder, RowOnScreen(index, kBuyColumn), kBuyFace, "Get", kSecondFace);
}

}  // namespace

void DressShop(tovan::PopupShop& shop, const tovan::ShopDatabase* catalogue) {
  RectTransform* panel = DressPopup(shop, "Shop", {}, kShopPanel);
  DressClose(shop, kShopPanel);
  const float balanceY = 1.0f - kBalanceFromTop / kShopPanel.y;
  AddBalance(tovan::Quantity::Gold, panel, {0.3f, balanceY}, {300.0f, 90.0f});
  AddBalance(tovan::Quantity::Diamond, panel, {0.7f, balanceY}, {300.0f, 90.0f});
  int index = 0;
  for (const auto& view : shop.shop) {
    auto* item = dynamic_cast<tovan::BaseShopItemView*>(view.Get());
    if (!item) continue;
    DressItem(*item, *panel, index++, catalogue ? catalogue->GetShopItem(item->key) : nullptr);
  }
  for (const auto& video : shop.ads)
    if (video) DressVideoCoins(*video, *panel, index++);
}

void DressAdsItem(tovan::PopupAdsItem& popup) {
  constexpr Vector2 kPanel{860.0f, 760.0f};
  RectTransform* canvas = AddCanvas("AdsItemCanvas", popup.transform(), kAdsItemOrder);
  AddImage(*AddArea("Shade", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kPopupShade, true);
  RectTransform* panel = AddArea("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, kPanel);
  AddImage(*panel, kPopupPanel, true);
  AddLabel("Title", panel, {0.5f, 0.8f}, {540.0f, 140.0f}, "Coins for a video", 56, kLabel);
  DressClose(popup, kPanel, kAdsItemOrder + 1);
  tovan::AdsItemView* video = popup.adsButton.Get();
  if (!video) return;
  if (tovan::RewardView* reward = video->rewardView.Get()) {
    RectTransform* area = RectTransform::Of(reward->gameObject());
    area->SetParent(panel, false);
    PlaceArea(*area, {0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 140.0f});
    DressAmountWithIcon(*reward, *area, 80, "+", kStarLit);
  }
  if (video->watchAdsButton)
    AddPlainButtonFace(*video->watchAdsButton->gameObject(), kAdsItemOrder + 1, OnScreen(kPanel, {0.5f, 0.2f}),
                       {420.0f, 130.0f}, "Watch", kPlayFace);
}

void DressReward(tovan::PopupShowReward& reward) {
  constexpr Vector2 kPanel{760.0f, 720.0f};
  RectTransform* canvas = AddCanvas("RewardCanvas", reward.transform(), kRewardOrder);
  AddImage(*AddArea("Shade", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kPopupShade, true);
  RectTransform* panel = AddArea("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, kPanel);
  AddImage(*panel, kPopupPanel, true);
  AddLabel("Title", panel, {0.5f, 0.82f}, {680.0f, 140.0f}, "You got", 80, kLabel);
  if (tovan::RewardView* product = reward.productView.Get()) {
    RectTransform* area = RectTransform::Of(product->gameObject());
    area->SetParent(panel, false);
    PlaceArea(*area, {0.5f, 0.52f}, {0.5f, 0.52f}, {400.0f, 140.0f});
    DressAmountWithIcon(*product, *area, 80, "+", kStarLit);
  }
  if (reward.claimButton)
    AddPlainButtonFace(*reward.claimButton->gameObject(), kRewardOrder + 1, OnScreen(kPanel, {0.5f, 0.18f}),
                       {420.0f, 130.0f}, "OK", kPlayFace);
}

void DressMessage(tovan::DialogMessage& dialog) {
  constexpr Vector2 kPanel{860.0f, 640.0f};
  RectTransform* canvas = AddCanvas("MessageCanvas", dialog.transform(), kMessageOrder);
  AddImage(*AddArea("Shade", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}), kPopupShade, true);
  RectTransform* panel = AddArea("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, kPanel);
  AddImage(*panel, kPopupPanel, true);
  if (dialog.txtMessage) {
    RectTransform* text = RectTransform::Of(dialog.txtMessage->gameObject());
    text->SetParent(panel, false);
    PlaceArea(*text, {0.5f, 0.64f}, {0.5f, 0.64f}, {780.0f, 300.0f});
    StyleText(*dialog.txtMessage, 50, kLabel);
  }
  const Vector2 buttonSize{300.0f, 120.0f};
  const struct {
    engine::ui::Button* button;
    float x;
    const char* label;
    Color face;
  } buttons[] = {{dialog.btnMessageYes.Get(), 0.3f, "Yes", kPlayFace},
                 {dialog.btnMessageNo.Get(), 0.7f, "No", kSecondFace},
                 {dialog.btnMessageOk ? dialog.btnMessageOk->button.Get() : nullptr, 0.5f, "OK", kPlayFace}};
  for (const auto& [button, x, label, face] : buttons)
    if (button)
      AddPlainButtonFace(*button->gameObject(), kMessageOrder + 1, OnScreen(kPanel, {x, 0.2f}), buttonSize, label,
                         face);
  if (dialog.btnMessageOk && dialog.btnMessageOk->button)
    dialog.btnMessageOk->text = dialog.btnMessageOk->button->transform()
                                    ->Find("FaceCanvas/ButtonFace/Label")
                                    ->gameObject()
                                    ->GetComponent<engine::ui::Text>();
}

}  // namespace Mobrix::SceneLook
