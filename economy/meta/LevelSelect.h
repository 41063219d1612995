// LevelSelect: one pooled item of a level-select list: its buttons pick the level, and its bindings show the level
// number, its stars and its lock state.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/core/BaseAction.h"
#include "kernel/pools/PoolItem.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class IndexBindingScript;

TOVAN_ENUM(LevelSelectState, std::int32_t, None = 0, Locked = 1, Unlocked = 2, Passed = 4, Current = 8, Indicate = 16)
TOVAN_ENUM_FLAGS(LevelSelectState)

class LevelSelect : public PoolItem {
 public:
  TOVAN_TYPE(LevelSelect, PoolItem)

  /// Each selects this item.
  std::vector<engine::Ref<engine::ui::Button>> btns;
  /// The 0-based level number.
  rx::IntReactiveProperty level{0};
  std::vector<engine::Ref<IndexBindingScript>> starBindings;
  std::vector<engine::Ref<IndexBindingScript>> stateBindings;
  std::vector<engine::Ref<IndexBindingScript>> levelBindings;
  LevelSelectState state = LevelSelectState::None;
  /// Read as a bool.
  rx::IntReactiveProperty readyToUnlock{0};
  BaseAction<LevelSelect*> onClick;

  /// Runs `onClick` with this item; nothing when no one listens.
  virtual void OnClick();

  void Setup(LevelSelectState newState);
  void SetLevel(int newLevel);
  void SetStar(int stars);
  int Level() const { return level.Value(); }
  LevelSelectState State() const { return state; }
  bool ReadyToUnlock() const { return readyToUnlock.BoolValue(); }
  void SetReadyToUnlock(bool ready) { readyToUnlock.SetBoolValue(ready); }

 protected:
  void Register() override;
};

}  // namespace tovan
