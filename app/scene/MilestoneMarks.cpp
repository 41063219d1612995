// MilestoneMarks: a mark per milestone of the achievement in use, and the track behind them.
#include "app/scene/MilestoneMarks.h"

#include <memory>
#include <string>

#include "app/scene/CurrencyLook.h"
#include "app/scene/LookParts.h"
#include "app/scene/MetaGameLook.h"
#include "binding/visuals/IndexBindingColorChange.h"
#include "binding/visuals/IndexBindingTextChange.h"
#include "economy/model/GameSetting.h"
#include "kernel/core/RootView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"

namespace Mobrix {
namespace {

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

}  // namespace

void MilestoneMarks::Awake() {
  tovan::RootView* root = tovan::RootView::rootView();
  const tovan::GameSetting* settings = root ? root->GameSetting() : nullptr;
  if (!settings || !bar || !row) return;
  const tovan::AchievementItem* achievement = nullptr;
  for (const tovan::AchievementItem& item : settings->achievementItems)
    if (item.key == bar->key) achievement = &item;
  if (!achievement || achievement->rewards.empty()) return;
  // The marks' bindings take their fields before they wake.
  engine::ConstructionScope scope;
  const int count = static_cast<int>(achievement->rewards.size());
  for (int i = 0; i < count; ++i) AddMark(*bar, *row, i, count, achievement->rewards[static_cast<std::size_t>(i)]);
  const float half = 0.5f / static_cast<float>(count);
  engine::ui::RectTransform* track =
      SceneLook::AddArea("Track", row.Get(), {half, 0.3f}, {1.0f - half, 0.3f}, {0.0f, 20.0f});
  SceneLook::AddImage(*track, SceneLook::kPlate, false);
  track->SetAsFirstSibling();
}

}  // namespace Mobrix
