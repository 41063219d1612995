// BaseGameUI: the game UI part of the play screen: the game-state bindings, the combo cooldown display and the views
// that play the win and lose finishes; GameUIGeneric is the plain kind with level bindings.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/screens/BaseScreenDependency.h"

namespace tovan {

class CooldownProgressScript;
class IndexBindingScript;
class ObservableView;

class BaseGameUI : public BaseScreenDependency {
 public:
  TOVAN_TYPE(BaseGameUI, BaseScreenDependency)

  /// Receive every game-state value.
  std::vector<engine::Ref<IndexBindingScript>> gameStateBindings;
  engine::Ref<CooldownProgressScript> comboProgress;
  engine::Ref<ObservableView> finishingObservableLose;
  engine::Ref<ObservableView> finishingObservableWin;

  /// At every game start: the finishing views that are set are reset (hidden).
  virtual void OnStartGame();

  ObservableView* FinishingObservableLose() const { return finishingObservableLose.Get(); }
  ObservableView* FinishingObservableWin() const { return finishingObservableWin.Get(); }
  CooldownProgressScript* ComboProgress() const { return comboProgress.Get(); }
  const std::vector<engine::Ref<IndexBindingScript>>& GameStateBindings() const { return gameStateBindings; }
};

class GameUIGeneric : public BaseGameUI {
 public:
  TOVAN_TYPE(GameUIGeneric, BaseGameUI)

  std::vector<engine::Ref<IndexBindingScript>> bindLevels;

  void OnShow() override {}
};

}  // namespace tovan
