// NotifyChecker: a badge that lights while something can be collected (today's check-in, a finished daily quest or
// achievement, a ready ad item); it re-checks when a feature publishes one of its topics, or All, on the bus.
#pragma once

#include <vector>

#include "binding/scripts/ToggleScript.h"
#include "kernel/events/GameEvents.h"
#include "kernel/view/BaseFrameworkView.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class NotifyChecker : public BaseFrameworkView {
 public:
  TOVAN_TYPE(NotifyChecker, BaseFrameworkView)

  /// The topics shown; also the event filter. All and AdsRewarded are not badge topics.
  std::vector<NotifyEnum> notifies;
  /// Child badges: this one also lights when a child would.
  std::vector<engine::Ref<NotifyChecker>> notifyCheckers;
  /// Keys of ad items of the shop catalogue.
  std::vector<int> adsItemKeys;
  std::vector<engine::Ref<ToggleScript>> actives;
  /// A click on any marks the badge visited.
  std::vector<engine::Ref<engine::ui::Button>> visitButtons;

  /// Off once visited; else the first topic, child or ad item that lights it.
  bool HasNotify() const;
  /// The rule of one topic; All and AdsRewarded are configuration errors, logged and read as false.
  static bool HasNotify(NotifyEnum topic);
  /// An ad item of the catalogue that can be watched or claimed; false before the kernel is ready.
  static bool HasNotify(int adsItemKey);
  /// Shows the state on its own object and toggles, then lets the children show theirs.
  void CheckNotify();
  /// Visited: dark for the rest of the run.
  void SetOpened();
  bool Opened() const { return _opened; }
  /// Developer action: logs HasNotify().
  void Test() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnKernelLoaded() override;

 private:
  bool Lights(std::vector<const NotifyChecker*>& path) const;
  void Show(std::vector<const NotifyChecker*>& path);

  bool _opened = false;
};

}  // namespace tovan
