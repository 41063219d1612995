// NavigationManager: runs the guides: it highlights one step at a time, points the indicator at it and advances when
// the player taps it. A guide runs once per player (finished ids are kept in the player record) and at most one
// starts per run; the game controller decides which may start.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine::ui {
class RectTransform;
}

namespace tovan {

class BaseRxAnimator;
class NavigationLocation;
class ToggleScript;

class NavigationManager : public BaseFrameworkView {
 public:
  TOVAN_TYPE(NavigationManager, BaseFrameworkView)

  /// Seconds a step waits, once its object is active, before it is highlighted.
  static constexpr float kActivateDelaySeconds = 0.25f;

  /// The manager registered last; none when there is none.
  static NavigationManager* Instance();

  /// The guide ids, in priority order.
  std::vector<int> navigations;
  /// The indicator's animators.
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// On while a step is highlighted.
  std::vector<engine::Ref<ToggleScript>> onNavigation;
  /// Every step of every guide in the scene.
  std::vector<engine::Ref<NavigationLocation>> locations;
  /// The pointer indicator.
  engine::Ref<engine::ui::RectTransform> indicatePos;

  /// True when a guide was started in this run, or one is started now.
  bool CheckActivate();
  /// True while a step is current.
  bool IsOnNavigation() const { return static_cast<bool>(_currentLocation); }
  /// A step was tapped; only the current one advances the guide.
  void LocationClick(NavigationLocation* location);
  /// The step `step` of guide `current`; none when the scene has none.
  NavigationLocation* FindLocation() const;
  void FindAndStartLocation();
  void ActivateLocation();

  int Current() const { return _current; }
  int Step() const { return _step; }
  NavigationLocation* CurrentLocation() const { return _currentLocation.Get(); }

 protected:
  void Register() override;

 private:
  /// Waits until the current step's object is active, then the delay, then points at it and highlights it.
  static engine::Routine WaitForActiveLocation(engine::Ref<NavigationManager> self);

  int _current = -1;
  int _step = 0;
  engine::Ref<NavigationLocation> _currentLocation;
};

}  // namespace tovan
