// MoreScreensLook: canvases in the 1080x1920 layout of the other screens, scaled to the real one; faces are placed in
// screen fractions, contents in fractions of their panel.
#include "app/scene/MoreScreensLook.h"

#include <span>
#include <string>
#include <vector>

#include "app/scene/CurrencyLook.h"
#include "app/scene/LookParts.h"
#include "app/scene/SceneLook.h"
#include "binding/buttons/PlayerDataToggleButton.h"
#include "economy/meta/CountDownView.h"
#include "economy/meta/DependencyPopupProfile.h"
#include "economy/meta/PopupLeaderBoard_Fake.h"
#include "economy/meta/PopupProfile.h"
#include "economy/meta/PopupUpdateProfile.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/quests/PopupEvent.h"
#include "economy/rewards/RewardView.h"
#include "economy/shop/PopupOffer.h"
#include "economy/shop/PopupPackItem.h"
#include "economy/shop/ShopItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPack.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix::MoreScreensLook {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

/// Over the level-end and shop popups (20) and their faces (21), which may still be up beneath.
constexpr int kPopupOrder = 30;
/// A face's label: a smaller share of its height than the scene's other faces.
constexpr float kFaceFontShare = 0.4f;
constexpr Vector2 kHomeButton{230.0f, 96.0f};
constexpr Vector2 kPanel{860.0f, 1100.0f};
/// The panel's place on the screen, for faces placed in screen fractions.
constexpr float kPanelBottom = 0.5f - 1100.0f / 1920.0f / 2.0f;
constexpr float kPanelHeight = 1100.0f / 1920.0f;

/// A coloured rectangle of `size` centred at `at` of its parent; it takes the pointer when `catches`.
RectTransform* AddBox(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, Color color,
                      bool catches) {
  RectTransform* box = SceneLook::AddArea(name, parent, at, at, size);
  SceneLook::AddImage(*box, color, catches);
  return box;
}

/// A label over the whole of `parent`.
engine::ui::Text* Say(engine::Transform* parent, const std::string& text, int fontSize, Color color) {
  return SceneLook::AddText(*SceneLook::AddArea("Label", parent, {0.0f, 0.0f}, {1.0f, 1.0f}), text, fontSize, color);
}

/// A face for the button on `button`'s own object: it takes the clicks for it.
RectTransform* FaceOf(engine::GameObject& button, int order, Vector2 at, Vector2 size, const std::string& text) {
  return SceneLook::AddPlainButtonFace(button, order, at, size, text, SceneLook::kSecondFace, kFaceFontShare);
}

/// A place on the screen for a spot `at` of the popup's panel.
Vector2 OnScreen(Vector2 at) { return {0.5f + (at.x - 0.5f) * kPanel.x / 1080.0f, kPanelBottom + at.y * kPanelHeight}; }

/// Moves `object` onto `panel` between the panel's anchors `from` and `to`; a text on it is styled for the panel.
void Put(engine::GameObject* object, RectTransform* panel, Vector2 from, Vector2 to, int fontSize = 52) {
  if (!object) return;
  object->transform()->SetParent(panel, false);
  SceneLook::PlaceArea(*RectTransform::Of(object), from, to);
  if (auto* text = object->GetComponent<engine::ui::Text>()) SceneLook::StyleText(*text, fontSize, SceneLook::kLabel);
}

engine::GameObject* Child(engine::Component& owner, const std::string& path) {
  engine::Transform* found = owner.transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

/// The popup's shade and panel with its title, and its close button's face at the panel's top right.
RectTransform* Panel(tovan::BasePopup& popup, const std::string& title) {
  RectTransform* layer = SceneLook::AddCanvas("Look", popup.transform(), kPopupOrder);
  AddBox("Shade", layer, {0.5f, 0.5f}, SceneLook::kReferencePixels, SceneLook::kPopupShade, true);
  RectTransform* panel = AddBox("Panel", layer, {0.5f, 0.5f}, kPanel, SceneLook::kPopupPanel, true);
  Say(AddBox("Title", panel, {0.5f, 0.93f}, {760.0f, 110.0f}, SceneLook::kPopupPanel, false), title, 72,
      SceneLook::kLabel);
  if (popup.close) FaceOf(*popup.close->gameObject(), kPopupOrder + 1, OnScreen({0.9f, 0.95f}), {110.0f, 96.0f}, "X");
  return panel;
}

/// A switch: its face, and its badge, which takes a click for the switch as the face does.
void DressSettings(tovan::PopupSetting& popup) {
  Panel(popup, "Settings");
  float row = 0.75f;
  for (auto* toggle : popup.gameObject()->GetComponentsInChildren<tovan::PlayerDataToggleButton>(true)) {
    FaceOf(*toggle->gameObject(), kPopupOrder + 1, OnScreen({0.4f, row}), {520.0f, 130.0f},
           engine::EnumName(toggle->playerToggle));
    for (const auto& [badges, color, text] :
         {std::tuple{&toggle->on, kBadgeOn, "ON"}, {&toggle->off, kBadgeOff, "OFF"}})
      for (const auto& badge : *badges)
        if (badge)
          Say(AddBox("Badge", SceneLook::AddCanvas("Look", badge->transform(), kPopupOrder + 2), OnScreen({0.8f, row}),
                     {150.0f, 110.0f}, color, true),
              text, 44, SceneLook::kDarkLabel);
    row -= 0.2f;
  }
}

void DressProfile(tovan::PopupProfile& popup) {
  RectTransform* panel = Panel(popup, "Profile");
  auto* view = popup.gameObject()->GetComponentInChildren<tovan::DependencyPopupProfile>(true);
  if (!view) return;
  Put(Child(*view, "PlayerName"), panel, {0.05f, 0.7f}, {0.95f, 0.8f}, 64);
  Put(Child(*view, "Avatar"), panel, {0.05f, 0.58f}, {0.95f, 0.66f});
  Put(Child(*view, "BestScore"), panel, {0.05f, 0.48f}, {0.95f, 0.56f});
  Put(Child(*view, "Rank"), panel, {0.05f, 0.38f}, {0.95f, 0.46f});
  if (engine::GameObject* edit = Child(*view, "EditButton"))
    FaceOf(*edit, kPopupOrder + 1, OnScreen({0.5f, 0.18f}), {480.0f, 130.0f}, "Edit");
}

void DressEditProfile(tovan::PopupUpdateProfile& popup) {
  RectTransform* panel = Panel(popup, "Your name");
  if (engine::GameObject* field = Child(popup, "NameField")) {
    Put(field, panel, {0.1f, 0.55f}, {0.9f, 0.68f});
    field->AddComponent<engine::ui::Image>()->SetColor(SceneLook::kSecondFace);
    Put(Child(popup, "NameField/Text"), RectTransform::Of(field), {0.0f, 0.0f}, {1.0f, 1.0f}, 56);
  }
  if (engine::GameObject* update = Child(popup, "UpdateButton"))
    FaceOf(*update, kPopupOrder + 1, OnScreen({0.5f, 0.2f}), {480.0f, 130.0f}, "Save");
  // The avatars in a row of numbered squares.
  for (int i = 0; engine::GameObject* avatar = Child(popup, "Avatar" + std::to_string(i)); ++i)
    FaceOf(*avatar, kPopupOrder + 1, OnScreen({0.1f + 0.114f * static_cast<float>(i), 0.4f}), {86.0f, 86.0f},
           std::to_string(i + 1));
}

/// `list` laid out in one row or one column across the panel between `from` and `to`.
template <class Group>
void Line(engine::GameObject* list, RectTransform* panel, Vector2 from, Vector2 to) {
  if (!list) return;
  Put(list, panel, from, to);
  auto* group = list->AddComponent<Group>();
  group->spacing = 12.0f;
}

void DressLeaderBoard(tovan::PopupLeaderBoard_Fake& popup) {
  RectTransform* panel = Panel(popup, "Leaderboard");
  Line<engine::ui::VerticalLayoutGroup>(Child(popup, "Rows"), panel, {0.05f, 0.17f}, {0.95f, 0.86f});
  Put(Child(popup, "PlayerRow"), panel, {0.05f, 0.04f}, {0.95f, 0.13f});
  // The board tells the player's own row only its best score.
  if (engine::GameObject* you = Child(popup, "PlayerRow/Name")) you->GetComponent<engine::ui::Text>()->SetText("You");
}

void DressEvent(tovan::PopupEvent& popup) {
  RectTransform* panel = Panel(popup, "Day event");
  auto* track = popup.gameObject()->GetComponentInChildren<tovan::GenericPopupEventDependency>(true);
  if (!track) return;
  Put(Child(*track, "EventName"), panel, {0.05f, 0.74f}, {0.95f, 0.84f}, 64);
  if (tovan::CountDownView* countDown = track->countDownView.Get()) {
    // An event runs for weeks: its days are shown.
    countDown->countDownType = tovan::CountDownType::ddhhmmss;
    countDown->format = "Ends in {0}d {1:D2}:{2:D2}:{3:D2}";
    countDown->formatWithOutDays = "Ends in {0:D2}:{1:D2}:{2:D2}";
    Put(countDown->gameObject(), panel, {0.05f, 0.66f}, {0.95f, 0.73f});
    if (countDown->txt) Put(countDown->txt->gameObject(), RectTransform::Of(countDown), {0.0f, 0.0f}, {1.0f, 1.0f}, 44);
  }
  Line<engine::ui::HorizontalLayoutGroup>(Child(*track, "Prizes"), panel, {0.08f, 0.42f}, {0.92f, 0.62f});
  if (tovan::RewardView* next = track->currentReward.Get()) {
    Put(next->gameObject(), panel, {0.5f, 0.25f}, {0.5f, 0.25f});
    RectTransform* line = RectTransform::Of(next);
    line->SetSizeDelta({480.0f, 90.0f});
    SceneLook::DressAmountWithIcon(*next, *line, 44, "Next prize: +", SceneLook::kLabel);
  }
}

/// A shop item view on the panel: its description, its products in a row (each amount beside its icon) and its buy
/// button with the price under them, all inside the panel's canvas.
void DressSale(tovan::ShopItemView& view, RectTransform* panel) {
  Put(view.gameObject(), panel, {0.0f, 0.0f}, {1.0f, 1.0f});
  RectTransform* area = RectTransform::Of(&view);
  Put(Child(view, "Description"), area, {0.05f, 0.74f}, {0.95f, 0.84f}, 60);
  for (int i = 0; engine::GameObject* product = Child(view, "Product" + std::to_string(i)); ++i) {
    const float left = 0.08f + 0.29f * static_cast<float>(i);
    Put(product, area, {left, 0.45f}, {left + 0.26f, 0.65f});
    product->AddComponent<engine::ui::Image>()->SetColor(SceneLook::kPlate);
    if (auto* reward = product->GetComponent<tovan::RewardView>()) {
      // The tile's amount beside its product's icon, inset from the tile's edges.
      RectTransform* inset =
          SceneLook::AddArea("Inset", product->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-24.0f, -40.0f});
      SceneLook::DressAmountWithIcon(*reward, *inset, 44, "", SceneLook::kLabel);
    }
  }
  if (engine::GameObject* buy = Child(view, "BuyButton")) {
    Put(buy, area, {0.25f, 0.12f}, {0.75f, 0.26f});
    buy->AddComponent<engine::ui::Image>()->SetColor(SceneLook::kPlayFace);
    if (engine::GameObject* price = Child(view, "BuyButton/Price")) {
      Put(price, RectTransform::Of(buy), {0.0f, 0.0f}, {1.0f, 1.0f}, 60);
      price->GetComponent<engine::ui::Text>()->SetColor(SceneLook::kDarkLabel);
    }
  }
}

void DressOffer(tovan::PopupOffer& popup) {
  RectTransform* panel = Panel(popup, "Special offer");
  for (const auto& offer : popup.offers)
    if (auto* view = dynamic_cast<tovan::ShopItemView*>(offer.Get())) DressSale(*view, panel);
}

void DressPacks(tovan::PopupPack& popup) {
  RectTransform* panel = Panel(popup, "Packs");
  for (const auto& pack : popup.items)
    if (pack) DressSale(*pack, panel);
}

void DressPopups(tovan::PopupManager& popups) {
  for (const auto& child : popups.gameObject()->children()) {
    if (auto* settings = child->GetComponent<tovan::PopupSetting>()) DressSettings(*settings);
    if (auto* profile = child->GetComponent<tovan::PopupProfile>()) DressProfile(*profile);
    if (auto* edit = child->GetComponent<tovan::PopupUpdateProfile>()) DressEditProfile(*edit);
    if (auto* board = child->GetComponent<tovan::PopupLeaderBoard_Fake>()) DressLeaderBoard(*board);
    if (auto* event = child->GetComponent<tovan::PopupEvent>()) DressEvent(*event);
    if (auto* offer = child->GetComponent<tovan::PopupOffer>()) DressOffer(*offer);
    if (auto* packs = child->GetComponent<tovan::PopupPack>()) DressPacks(*packs);
  }
}

/// The day event's countdown on its button's face, under the button's name, to the second.
void DressEventCountDown(engine::GameObject& button, RectTransform& face) {
  auto* event = button.GetComponent<tovan::EventDayManager>();
  tovan::CountDownView* countDown = event ? event->countDownView.Get() : nullptr;
  if (!countDown) return;
  countDown->countDownType = tovan::CountDownType::ddhhmmss;
  countDown->format = "{0}d {1:D2}:{2:D2}:{3:D2}";
  countDown->formatWithOutDays = "{0:D2}:{1:D2}:{2:D2}";
  if (engine::GameObject* label = Child(face, "Label"))
    SceneLook::PlaceArea(*RectTransform::Of(label), {0.0f, 0.48f}, {1.0f, 1.0f});
  Put(countDown->gameObject(), &face, {0.0f, 0.04f}, {1.0f, 0.52f});
  if (countDown->txt) {
    Put(countDown->txt->gameObject(), RectTransform::Of(countDown), {0.0f, 0.0f}, {1.0f, 1.0f});
    SceneLook::StyleText(*countDown->txt, 30, SceneLook::kDarkLabel);
  }
}

/// The home buttons of these systems in two rows under the meta-game's.
void DressHome(tovan::BaseScreen& home) {
  const std::pair<const char*, const char*> upper[] = {{"SettingsButton", "Settings"},
                                                       {"ProfileButton", "Profile"},
                                                       {"LeaderBoardButton", "Leaders"},
                                                       {"EventButton", "Event"}};
  const std::pair<const char*, const char*> lower[] = {
      {"HomeGiftButton", "Free gift"}, {"PackButton", "Packs"}, {"OfferButton", "Offer"}};
  const auto row = [&home](std::span<const std::pair<const char*, const char*>> buttons, float y) {
    const float pitch = 1.0f / static_cast<float>(buttons.size());
    float x = pitch * 0.5f;
    for (const auto& [name, text] : buttons) {
      if (engine::GameObject* button = Child(home, name)) {
        RectTransform* face = FaceOf(*button, 1, {x, y}, kHomeButton, text);
        DressEventCountDown(*button, *face);
      }
      x += pitch;
    }
  };
  row(upper, 0.55f);
  row(lower, 0.48f);
}

}  // namespace

void Dress(tovan::ScreenRoot& screens) {
  if (tovan::BaseScreen* home = screens.startScreen.Get()) DressHome(*home);
  if (tovan::PopupManager* popups = screens.popupManager.Get()) DressPopups(*popups);
}

}  // namespace Mobrix::MoreScreensLook
