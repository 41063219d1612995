// DialogAdBreak: the ad break: it pauses the game and counts down in real seconds (waitTime, then each lower number
// down to 0, one second each); then it closes, shows an interstitial at the placement "ad_break", grants the game
// setting's ad-break reward and lifts the pause.
#pragma once

#include <vector>

#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class IndexBindingScript;

class DialogAdBreak : public BaseDialog {
 public:
  TOVAN_TYPE(DialogAdBreak, BaseDialog)

  int waitTime = 3;
  /// Receive each number of the countdown.
  std::vector<engine::Ref<IndexBindingScript>> countBindings;

  void Show() override;
  /// The number shown now; -1 before the first countdown.
  int Count() const { return _count; }

 protected:
  /// A break replaced or hidden mid-count ends without an ad or a reward, but never leaves the game paused.
  void OnDisable() override;

 private:
  /// The game's log placement GamePlay and log item type rewarded_ads, which name the reward in its earn record.
  static constexpr int kGamePlayPlacement = 9;
  static constexpr int kRewardedAdsItemType = 1;

  engine::Routine IeCountDown();
  /// Grants the break's reward and saves it.
  static void GrantReward(const Product& reward);
  void SetCount(int count);

  int _count = -1;
  bool _counting = false;
};

}  // namespace tovan
