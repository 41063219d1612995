// DependencyLevelSelector: the lock rule and the filling of the list's buttons.
#include "economy/meta/DependencyLevelSelector.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "kernel/data/ReactivePlayerData.h"
#include "ui/screens/IGameFlow.h"
#include "widgets/BaseReactiveScrollRect.h"
#include "widgets/RxScrollItem.h"

namespace tovan {

// Connects a recycling list of level buttons to the player record. Initialize hooks the clicks of
// the existing items and adds HandlerItemChanged to the list's rent callback, so a button is
// filled again whenever the list gives it an index. That handler takes the lock flags from
// GetState, and HandlerClick later reads them back from the button to decide whether the level may
// start.
void DependencyLevelSelector::Initialize() {
  BaseScreenDependency::Initialize();
  BaseReactiveScrollRect* list = scrollRect.Get();
  if (!list) return;
  // The list makes its items when it registers; they must exist before their clicks are hooked.
  list->CheckRegister();
  engine::Ref<DependencyLevelSelector> self(this);
  for (const engine::Ref<RxScrollItem>& item : list->activeItems) {
    LevelSelect* select = item ? item->GetComponent<LevelSelect>() : nullptr;
    if (!select) continue;
    select->onClick += [self](LevelSelect* clicked) {
      if (self) self->HandlerClick(clicked);
    };
  }
  // The old callback is moved into the capture before the new one is assigned, so a handler set
  // earlier still runs, and runs first.
  list->whenItemRent = [self, before = std::move(list->whenItemRent)](RxScrollItem& item, int index) {
    if (before) before(item, index);
    if (self) self->HandlerItemChanged(item, index);
  };
  // The items were made before this callback was in place, so they are rented again to get their
  // content.
  list->InvokeItemRentAll();
}

void DependencyLevelSelector::OnShow() {
  CheckInitialize();
  if (BaseReactiveScrollRect* list = scrollRect.Get()) list->InvokeItemRentAll();
}

void DependencyLevelSelector::HandlerItemChanged(RxScrollItem& scrollItem, int index) {
  LevelSelect* select = scrollItem.GetComponent<LevelSelect>();
  if (!select) return;
  const ReactivePlayerData& player = PlayerData();
  select->Setup(GetState(index));
  select->SetLevel(index);
  select->SetStar(player.levelProgress[index]);
  // Levels count from 0, so the index equal to days is the first level the day rule keeps locked.
  select->SetReadyToUnlock(index == player.days);
}

LevelSelectState DependencyLevelSelector::GetState(int level) {
  switch (levelUnlockType) {
    case LevelUnlockType::ByDay:
      return GetStateByDay(level);
    case LevelUnlockType::PassPreviousLevel:
    case LevelUnlockType::AllUnlocked:
      return LevelSelectState::Unlocked;
  }
  throw std::out_of_range("DependencyLevelSelector: no unlock type " +
                          std::to_string(static_cast<std::int32_t>(levelUnlockType)));
}

LevelSelectState DependencyLevelSelector::GetStateByDay(int level) {
  const ReactivePlayerData& player = PlayerData();
  const int days = player.days;
  auto stars = [&player](int l) { return player.levelProgress[l]; };
  // With days at 3, levels 0 and 1 belong to earlier days, level 2 is the newest and level 3 is
  // the next to open. An earlier level is open even without stars; a star only adds Passed.
  if (level < days - 1)
    return stars(level) > 0 ? LevelSelectState::Unlocked | LevelSelectState::Passed : LevelSelectState::Unlocked;
  if (level == days - 1) {
    return stars(level) > 0 ? LevelSelectState::Unlocked | LevelSelectState::Passed | LevelSelectState::Current
                            : LevelSelectState::Unlocked | LevelSelectState::Current | LevelSelectState::Indicate;
  }
  // The test for at least one day comes before the star lookup, which would otherwise read index
  // -1 when days is 0.
  if (level == days && days >= 1 && stars(days - 1) > 0) return LevelSelectState::Locked | LevelSelectState::Indicate;
  return LevelSelectState::Locked;
}

void DependencyLevelSelector::HandlerClick(LevelSelect* select) {
  // The state is a set of flags, so the Unlocked bit is masked out; a comparison with Unlocked
  // alone would reject levels that are also Passed or Current.
  if (!select || (select->State() & LevelSelectState::Unlocked) == LevelSelectState::None) return;
  if (IGameFlow* game = IGameFlow::Current()) game->SelectLevel(select->Level());
}

}  // namespace tovan
