// LevelSelector: the base of a screen part that lists levels: it holds the pools of level-select items; the game's
// part fills them when its screen shows.
#pragma once

#include "economy/meta/LevelSelect.h"
#include "kernel/pools/PoolCollection.h"
#include "ui/screens/BaseScreenDependency.h"

namespace tovan {

class LevelSelector : public BaseScreenDependency {
 public:
  TOVAN_TYPE(LevelSelector, BaseScreenDependency)

  PoolCollection<LevelSelect> selects;

 protected:
  /// The pools are made without a reuse delay or keys, and the items already under pool 0's container join it.
  void Register() override;
};

}  // namespace tovan
