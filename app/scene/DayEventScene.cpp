// DayEventScene: the event popup's pooled reward views, the home screen's event button and the daily home gift.
#include "app/scene/DayEventScene.h"

#include <string>

#include "app/scene/CurrencyLook.h"
#include "app/scene/DayEventFeed.h"
#include "app/scene/LookParts.h"
#include "app/scene/SceneParts.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "economy/quests/CustomDailyGiftClaimScript.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/quests/PopupEvent.h"
#include "economy/rewards/RewardView.h"
#include "game/puzzle/ProductGameAction.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "ui/screens/HomeScreen.h"

namespace Mobrix::DayEventScene {
namespace {

using SceneParts::AddText;
using SceneParts::AddView;

constexpr int kPrizeFont = 48;
/// About the share of the popup's row each of three prizes gets; the row sets the real size.
constexpr engine::Vector2 kPrizeTile{230.0f, 220.0f};

/// One prize of the event's track on a tile of its own: its amount beside the icon of its kind, and the button that
/// takes it.
void BuildPrize(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta(kPrizeTile);
  root.AddComponent<engine::ui::Image>()->SetColor(SceneLook::kPlate);
  auto* prize = root.AddComponent<tovan::RewardViewExtended>();
  SceneLook::DressAmountWithIcon(*prize, *SceneLook::AddArea("Amount", rect, {0.05f, 0.25f}, {0.95f, 0.75f}),
                                 kPrizeFont, "+", SceneLook::kLabel);
  prize->button = root.AddComponent<engine::ui::Button>();
}

tovan::BindingToStringTextChange* AddName(engine::Transform* parent) {
  auto* name = AddView<tovan::BindingToStringTextChange>("EventName", parent);
  name->_text = name->gameObject()->AddComponent<engine::ui::Text>();
  return name;
}

void AddEventPopup(engine::Transform* popupsUnder) {
  auto* popup = SceneParts::AddPopup<tovan::PopupEvent>("PopupEvent", popupsUnder);
  auto* track = AddView<tovan::GenericPopupEventDependency>("EventTrack", popup->transform());
  track->rewards.container =
      engine::Ref<engine::Transform>(engine::ui::RectTransform::Create("Prizes", track->transform()));
  track->rewards.templates.emplace_back(engine::Prefab("EventPrize", BuildPrize));
  track->eventName = AddName(track->transform());
  track->currentReward = AddView<tovan::RewardView>("NextPrize", track->transform());
  track->currentReward->txtAmount = AddText("Amount", track->currentReward->transform());
  popup->dependencies.emplace_back(track);
}

/// The event button: its view on the button's own object, shown by the feed on the home screen.
void AddEventButton(tovan::HomeScreen& home) {
  auto* button = AddView<engine::ui::Button>("EventButton", home.transform());
  auto* view = button->gameObject()->AddComponent<tovan::EventDayManager>();
  view->openButton = button;
  view->bindEventName = AddName(button->transform());
  auto* feed = home.gameObject()->AddComponent<DayEventFeed>();
  feed->shownWhileRunning = button->gameObject();
  button->gameObject()->SetActive(false);
}

/// The home gift: shown while today's is not taken; a click takes it.
void AddHomeGift(engine::Transform* home) {
  auto* button = AddView<engine::ui::Button>("HomeGiftButton", home);
  auto* gift = button->gameObject()->AddComponent<tovan::CustomDailyGiftClaimScript>();
  gift->key = static_cast<int>(CustomDailyDataProperty::DailyHomeGift);
  gift->takeButton = button;
  gift->logName = "home_gift";
}

}  // namespace

void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  AddEventPopup(popupsUnder);
  AddEventButton(home);
  AddHomeGift(home.transform());
}

}  // namespace Mobrix::DayEventScene
