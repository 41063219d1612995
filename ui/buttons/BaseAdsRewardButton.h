// BaseAdsRewardButton: the base of rewarded-ad buttons: it shows whether a video can be watched now, starts the video
// on a click, and once the network reports the reward runs the reward handling and, 0.1 s later, closes what it
// was shown in.
#pragma once

#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "model/TradeLog.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class ToggleScript;
class TovanAdsManager;

/// What closes after a reward.
TOVAN_ENUM(CustomCallback, int, None = 0, ClosePopup = 1, CloseDialog = 2, CloseAllPopupAndDialog = 3)

class BaseAdsRewardButton : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseAdsRewardButton, BaseFrameworkView)

  /// Played when the watch button is clicked.
  int sound = 0;
  CustomCallback afterRewarded = CustomCallback::None;
  /// Interactable exactly while a video can be watched.
  engine::Ref<engine::ui::Button> watchAdsButton;
  /// Told whether a video can be watched.
  std::vector<engine::Ref<ToggleScript>> playableBindings;
  /// The next click takes the reward without an ad.
  bool freeTake = false;

  /// The ad placement record of the reward.
  virtual const TradeLogAds& AdsLog() const = 0;
  /// The name of the record's placement among the game's log placements.
  virtual std::string GetPlacementName() const;
  virtual void FreeTake();
  /// A video can be watched (or the reward is free).
  virtual bool CheckReady();
  /// The network reported the reward.
  virtual void RewardedHandler();
  /// Closes what `afterRewarded` names.
  virtual void AfterRewarded();

  /// The game's ads manager; none when the registered one is not the game's.
  TovanAdsManager* AdsManager();
  engine::ui::Button* WatchAdsButton() const { return watchAdsButton.Get(); }
  void UpdateReadyToWatchAds();
  /// The click on the watch button.
  void OnWatchClick();

 protected:
  void OnKernelLoaded() override;
  void OnEnable() override;

 private:
  engine::Ref<TovanAdsManager> _adsManager;
  bool _resolved = false;
};

}  // namespace tovan
