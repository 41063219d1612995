// GuideAndTimersScene: the guide, the countdowns and the milestone bar, each placed on the view that uses it.
#include "app/scene/GuideAndTimersScene.h"

#include <string>

#include "app/scene/CurrencyLook.h"
#include "app/scene/GameScene.h"
#include "app/scene/LookParts.h"
#include "app/scene/MetaGameLook.h"
#include "app/scene/SceneParts.h"
#include "binding/animators/TweenDisplayScript.h"
#include "binding/visuals/IndexBindingColorChange.h"
#include "binding/visuals/IndexBindingTextChange.h"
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
#include "platform/engine/render/Sprite.h"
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

/// The settings' achievement of `key`; none when the settings lack it.
const tovan::AchievementItem* AchievementOf(int key) {
  engine::GameObject* root = engine::GameObject::Find("Root");
  const GameAssets* assets = root ? root->GetComponent<GameAssets>() : nullptr;
  if (!assets || !assets->gameSetting) return nullptr;
  for (const tovan::AchievementItem& item : assets->gameSetting->achievementItems)
    if (item.key == key) return &item;
  return nullptr;
}

/// A number the bar pushes, written on `area` in `format`.
tovan::IndexBindingTextChange* AddNumber(engine::ui::RectTransform& area, const std::string& format, int fontSize,
                                         engine::Color color) {
  auto* number = area.gameObject()->AddComponent<tovan::IndexBindingTextChange>();
  number->textMesh = SceneLook::AddText(area, "", fontSize, color);
  number->displayFormat = format;
  return number;
}

/// Milestone `reward`'s mark in its column of `marks`: a disc in the colour of its state with the milestone's target
/// on it, and above it what the milestone pays beside the icon of its kind.
void AddMark(tovan::AchievementProgressBar& bar, engine::ui::RectTransform& marks, int index, int count,
             const tovan::Product& reward) {
  const float width = 1.0f / static_cast<float>(count);
  const float left = width * static_cast<float>(index);
  engine::ui::RectTransform* column =
      SceneLook::AddArea("Mark" + std::to_string(index), &marks, {left, 0.0f}, {left + width, 1.0f});
  engine::ui::RectTransform* disc = SceneLook::AddArea("State", column, {0.5f, 0.3f}, {0.5f, 0.3f}, {96.0f, 96.0f});
  auto* state = disc->gameObject()->AddComponent<tovan::IndexBindingColorChange>();
  state->target2 = SceneLook::AddImage(*disc, SceneLook::kClaimOpen, false);
  state->target2->SetSprite(std::make_shared<engine::Sprite>("disc", 64.0f, 64.0f));
  // Indexed by the mark's state: not met, ready, taken.
  state->colors.assign(static_cast<std::size_t>(tovan::ProgressState::Taken) + 1, SceneLook::kClaimOpen);
  state->colors[static_cast<std::size_t>(tovan::ProgressState::Ready)] = SceneLook::kClaimReady;
  state->colors[static_cast<std::size_t>(tovan::ProgressState::Taken)] = SceneLook::kClaimTaken;
  bar.finishStateBindings.emplace_back(state);
  bar.conditionBindings.emplace_back(
      AddNumber(*SceneLook::AddArea("Target", disc, {0.0f, 0.0f}, {1.0f, 1.0f}), "{0}", 40, SceneLook::kDarkLabel));
  engine::ui::RectTransform* pays = SceneLook::AddArea("Reward", column, {0.5f, 0.78f}, {0.5f, 0.78f}, {170.0f, 60.0f});
  bar.rewardAmountBindings.emplace_back(
      AddNumber(*SceneLook::SplitForIcon(*pays, SceneLook::IconOf(reward.quantity)), "+{0}", 36, SceneLook::kLabel));
}

/// The achievement of won levels as one bar: its progress toward the last milestone, a mark per milestone of the
/// settings' list, and a claim button.
void AddMilestoneBar(engine::Transform* popupsUnder) {
  auto* popup = popupsUnder->Find("PopupAchievement");
  if (!popup) {
    engine::Debug::LogError("Mobrix : GuideAndTimersScene: the scene has no PopupAchievement");
    return;
  }
  auto* bar = AddView<tovan::AchievementProgressBar>("MilestoneBar", popup);
  bar->key = static_cast<int>(QuestEnum::FinishLevel);
  auto* progress = AddView<tovan::TweenDisplayText>("Progress", bar->transform());
  progress->text = AddText("Value", progress->transform());
  progress->toStringFormat = "";
  bar->progressFill.emplace_back(progress);
  bar->takeButtons.emplace_back(AddView<engine::ui::Button>("ClaimButton", bar->transform()));
  const tovan::AchievementItem* achievement = AchievementOf(bar->key);
  if (!achievement) return;
  engine::ui::RectTransform* marks = engine::ui::RectTransform::Create("Marks", bar->transform());
  const int count = static_cast<int>(achievement->rewards.size());
  for (int i = 0; i < count; ++i) AddMark(*bar, *marks, i, count, achievement->rewards[static_cast<std::size_t>(i)]);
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
