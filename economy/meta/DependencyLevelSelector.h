// DependencyLevelSelector: the screen add-on that fills a recycling list of level buttons with each level's number,
// stars and lock state, and starts a level when its unlocked button is tapped.
#pragma once

#include <cstdint>

#include "economy/meta/LevelSelect.h"
#include "platform/engine/Ref.h"
#include "ui/screens/BaseScreenDependency.h"

namespace tovan {

class BaseReactiveScrollRect;
class RxScrollItem;

class DependencyLevelSelector : public BaseScreenDependency {
 public:
  TOVAN_TYPE(DependencyLevelSelector, BaseScreenDependency)

  /// How levels unlock: one more per day of play, or all of them (the two other rules).
  enum class LevelUnlockType : std::int32_t { ByDay = 0, PassPreviousLevel = 1, AllUnlocked = 2 };

  LevelUnlockType levelUnlockType = LevelUnlockType::ByDay;
  /// Its items carry a LevelSelect; an item's index is its level.
  engine::Ref<BaseReactiveScrollRect> scrollRect;

  /// A type outside LevelUnlockType is a std::out_of_range.
  virtual LevelSelectState GetState(int level);
  /// The newest day's level is current; the next one draws attention once the current one has a star.
  virtual LevelSelectState GetStateByDay(int level);
  /// Starts the button's level when it is unlocked.
  virtual void HandlerClick(LevelSelect* select);
  void HandlerItemChanged(RxScrollItem& scrollItem, int index);

  void Initialize() override;
  /// Every shown button is filled again from the player record.
  void OnShow() override;
};

}  // namespace tovan
