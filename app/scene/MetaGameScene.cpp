// MetaGameScene: the popups with their item views, the home screen's buttons and badges, the toasts.
#include "app/scene/MetaGameScene.h"

#include <string>

#include "animation/base/RxAnimator.h"
#include "app/scene/DailyGiftOffer.h"
#include "app/scene/SceneParts.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/InGameNotificationHandler.h"
#include "economy/quests/NotifyChecker.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/rewards/RewardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/popups/InScreenPopupEnum.h"
#include "ui/popups/ShowPopupButton.h"
#include "ui/screens/HomeScreen.h"

namespace Mobrix::MetaGameScene {
namespace {

/// Seconds a toast stays up, and takes to grow or shrink.
constexpr float kToastSeconds = 2.0f;
constexpr float kToastTurnSeconds = 0.25f;

using SceneParts::AddPopup;
using SceneParts::AddView;

// The button sits on the cell's own object, so the whole cell can take the press, while the reward
// is a child that the look can place by itself.
tovan::DailyGiftItemView* AddDayCell(int day, engine::Transform* parent) {
  auto* cell = AddView<tovan::DailyGiftItemView>("Day" + std::to_string(day), parent);
  cell->button = cell->gameObject()->AddComponent<engine::ui::Button>();
  cell->rewardView = AddView<tovan::RewardView>("Reward", cell->transform());
  return cell;
}

tovan::PopupDailyReward* AddDailyReward(engine::Transform* popupsUnder) {
  auto* popup = AddPopup<tovan::PopupDailyReward>("PopupDailyReward", popupsUnder);
  // The position in `items` is the day, counted from zero, and the look also lays the cells out by
  // it: the first four on the upper row, the rest below.
  for (int day = 0; day < kDayCells; ++day) popup->items.emplace_back(AddDayCell(day, popup->transform()));
  popup->takeButton = AddView<engine::ui::Button>("TakeButton", popup->transform());
  popup->rewardView = AddView<tovan::RewardView>("TodayReward", popup->transform());
  popup->dependencies.emplace_back(AddView<DailyGiftOffer>("DailyGiftOffer", popup->transform()));
  return popup;
}

// `Item` must have the four members set here. The parts get no size or colour; MetaGameLook places
// and styles them through these same members.
template <class Item>
Item* AddQuestView(const std::string& name, engine::Transform* parent) {
  auto* view = AddView<Item>(name, parent);
  view->btnGet = AddView<engine::ui::Button>("GetButton", view->transform());
  view->desc = AddView<engine::ui::Text>("Description", view->transform());
  view->progressText = AddView<engine::ui::Text>("Progress", view->transform());
  view->rewardView = AddView<tovan::RewardView>("Reward", view->transform());
  return view;
}

// Both quest popups share this: `Popup` needs only an `items` list that takes generic quest views.
// The look turns an item's index into its row, so the order here is the order on the panel.
template <class Popup>
void AddQuestList(const std::string& name, engine::Transform* popupsUnder) {
  auto* popup = AddPopup<Popup>(name, popupsUnder);
  for (int i = 0; i < kQuestViews; ++i)
    popup->items.emplace_back(
        AddQuestView<tovan::GenericQuestItemView>("Item" + std::to_string(i), popup->transform()));
}

/// A home button that opens `popup`, with a badge for `topic` that the button's click marks visited.
void AddBadgedButton(const std::string& name, tovan::InScreenPopupEnum popup, tovan::NotifyEnum topic,
                     engine::Transform* home) {
  engine::ui::Button* button = SceneParts::AddPopupButton(name, popup, home);
  // The badge has to stay under its button: the look searches the button's children for it,
  // inactive ones included, before moving it onto the face.
  auto* badge = AddView<tovan::NotifyChecker>("Badge", button->transform());
  badge->notifies = {topic};
  badge->visitButtons = {button};
}

/// The handler stays active to hear the bus; the toast it shows is a child its animator shows and hides.
void AddToasts(engine::Transform* under) {
  auto* toasts = AddView<tovan::InGameNotificationHandler>("InGameNotifications", under);
  // An animator that reports itself busy, so that the next toast waits for it.
  auto* shown = AddView<tovan::RxAnimator>("Toast", toasts->transform());
  // Growing ends at full scale and shrinking at zero, each in a quarter of a second. The time a
  // toast stays up is the last value of `scaleOut`, so changing `kToastSeconds` leaves the speed
  // of both turns alone.
  shown->scaleIn = {true, {1.0f, 1.0f, 1.0f}, kToastTurnSeconds};
  shown->scaleOut = {true, {0.0f, 0.0f, 0.0f}, kToastTurnSeconds, kToastSeconds};
  toasts->anims.emplace_back(shown);
  // The text is a child of the toast, so it scales and hides with it.
  auto* text = AddView<tovan::BindingToStringTextChange>("ToastText", shown->transform());
  // The binding writes into the Text on its own object, so that one is added and linked before the
  // handler gets the binding.
  text->_text = text->gameObject()->AddComponent<engine::ui::Text>();
  toasts->textChange = text;
}

}  // namespace

// Run this before DressMetaGame, which dresses only the popups and buttons it finds. Call it once
// per home screen: a second call would add every popup, button and toast handler again.
void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder, engine::Transform* under) {
  AddDailyReward(popupsUnder);
  AddQuestList<tovan::PopupDailyQuest>("PopupDailyQuest", popupsUnder);
  AddQuestList<tovan::PopupAchievement>("PopupAchievement", popupsUnder);
  // The check-in is also queued among the popups the home screen checks for showing, besides
  // having its own button.
  home.checkShowPopups.push_back(tovan::InScreenPopupEnum::DailyReward);
  engine::Transform* buttons = home.transform();
  // DressMetaGame looks these three buttons up by name directly under the home screen; a renamed
  // one would be left without a face. Each popup is paired with its own badge topic, so a click on
  // one button marks only that topic visited.
  AddBadgedButton("DailyGiftButton", tovan::InScreenPopupEnum::DailyReward, tovan::NotifyEnum::DailyGift, buttons);
  AddBadgedButton("QuestsButton", tovan::InScreenPopupEnum::DailyQuest, tovan::NotifyEnum::DailyQuest, buttons);
  AddBadgedButton("AchievementsButton", tovan::InScreenPopupEnum::Achievement, tovan::NotifyEnum::Achievement, buttons);
  AddToasts(under);
}

}  // namespace Mobrix::MetaGameScene
