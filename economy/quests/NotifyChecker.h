// NotifyChecker: a badge that lights while something can be collected (today's check-in, a finished daily quest or
// achievement, a ready ad item); it re-checks when a feature publishes one of its topics, or All, on the bus.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "kernel/events/GameEvents.h"
#include "kernel/view/BaseFrameworkView.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class AdsItemView;

class NotifyChecker : public BaseFrameworkView {
 public:
  TOVAN_TYPE(NotifyChecker, BaseFrameworkView)

  /// The topics shown; also the event filter. All and AdsRewarded are not badge topics.
  std::vector<NotifyEnum> notifies;
  /// Child badges: this one also lights when a child would.
  std::vector<engine::Ref<NotifyChecker>> notifyCheckers;
  /// Rewarded-ad buttons whose own notify test (an item to watch or claim, with a video loaded) lights the badge.
  std::vector<engine::Ref<AdsItemView>> adsRewardNotifies;
  /// Keys of ad items of the shop catalogue.
  std::vector<int> adsItemKeys;
  std::vector<engine::Ref<ToggleScript>> actives;
  /// A click on any marks the badge visited.
  std::vector<engine::Ref<engine::ui::Button>> visitButtons;

  /// Off once visited; else the first topic, child, ad button or ad item that lights it.
  bool HasNotify() const;
  /// The rule of one topic; All (after the error "cannot notify all"), AdsRewarded and values outside the enum are
  /// configuration errors, raised as std::out_of_range.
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
