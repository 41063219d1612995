// GuideAndTimersScene: the guide, the countdowns and the milestone bar, each placed on the view that uses it.
#include "app/scene/GuideAndTimersScene.h"

#include <string>

#include "animation/tweens/TweenDisplayScript.h"
#include "app/scene/MilestoneMarks.h"
#include "app/scene/SceneParts.h"
#include "economy/meta/CountDownView.h"
#include "economy/meta/NavigationEnum.h"
#include "economy/meta/NavigationLocation.h"
#include "economy/meta/NavigationManager.h"
#include "economy/quests/AchievementProgressBar.h"
#include "economy/quests/EventDayManager.h"
#include "economy/quests/GenericPopupEventDependency.h"
#include "economy/shop/ShopItemViewSpecialOffer.h"
#include "game/puzzle/MetaGameKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "ui/screens/HomeScreen.h"

namespace Mobrix::GuideAndTimersScene {
namespace {

using SceneParts::AddText;
using SceneParts::AddView;

/// The component T on the object at `path` below `parent`; logged and none when the scene lacks it.
template <class T>
T* Built(engine::Transform* parent, const std::string& path) {
  engine::Transform* found = parent->Find(path);
  T* component = found ? found->gameObject()->GetComponent<T>() : nullptr;
  if (!component) engine::Debug::LogError("Mobrix : GuideAndTimersScene: the scene has no " + path);
  return component;
}

tovan::CountDownView* AddCountDown(engine::Transform* parent) {
  auto* countDown = AddView<tovan::CountDownView>("CountDown", parent);
  countDown->txt = AddText("Time", countDown->transform());
  return countDown;
}

void AddCountDowns(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  const std::string offer = "PopupOffer/" + engine::EnumName(ShopItemKey::WeekendPack);
  if (auto* view = Built<tovan::ShopItemViewSpecialOffer>(popupsUnder, offer))
    view->countDownView = AddCountDown(view->transform());
  if (auto* event = Built<tovan::EventDayManager>(home.transform(), "EventButton"))
    event->countDownView = AddCountDown(event->transform());
  if (auto* track = Built<tovan::GenericPopupEventDependency>(popupsUnder, "PopupEvent/EventTrack"))
    track->countDownView = AddCountDown(track->transform());
}

/// The achievement of won levels as one bar: its progress toward the last milestone, a mark per milestone of the
/// settings in use, and a claim button.
void AddMilestoneBar(engine::Transform* popupsUnder) {
  auto* popup = popupsUnder->Find("PopupAchievement");
  if (!popup) {
    engine::Debug::LogError("Mobrix : GuideAndTimersScene: the scene has no PopupAchievement");
    return;
  }
  // The marks come first: the bar's registration pushes its milestones to them.
  auto* marks = AddView<MilestoneMarks>("MilestoneBar", popup);
  auto* bar = marks->gameObject()->AddComponent<tovan::AchievementProgressBar>();
  bar->key = static_cast<int>(QuestEnum::FinishLevel);
  marks->bar = bar;
  marks->row = engine::ui::RectTransform::Create("Marks", bar->transform());
  auto* progress = AddView<tovan::TweenDisplayText>("Progress", bar->transform());
  progress->text = AddText("Value", progress->transform());
  progress->toStringFormat = "";
  bar->progressFill.emplace_back(progress);
  bar->takeButtons.emplace_back(AddView<engine::ui::Button>("ClaimButton", bar->transform()));
}

/// The guide to the jigsaw levels: one step, the shop button, with a pointer the manager moves onto it. The game
/// lets no guide run yet; the home screen asks the guide first all the same.
void AddNavigationGuide(tovan::HomeScreen& home) {
  auto* shopButton = Built<engine::ui::Button>(home.transform(), "ShopButton");
  if (!shopButton) return;
  auto* guide = AddView<tovan::NavigationManager>("NavigationGuide", home.transform());
  guide->navigations = {static_cast<int>(tovan::NavigationEnum::PlayJigsaw)};
  guide->indicatePos = engine::ui::RectTransform::Create("Pointer", guide->transform());
  auto* step = shopButton->gameObject()->AddComponent<tovan::NavigationLocation>();
  step->navigationEnum = static_cast<int>(tovan::NavigationEnum::PlayJigsaw);
  step->isFinish = true;
  step->button = shopButton;
  guide->locations.emplace_back(step);
}

}  // namespace

void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder) {
  AddCountDowns(home, popupsUnder);
  AddMilestoneBar(popupsUnder);
  AddNavigationGuide(home);
}

}  // namespace Mobrix::GuideAndTimersScene
