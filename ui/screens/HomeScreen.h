// HomeScreen: the home screen puts the navigation guide, a subscription's daily reward, then a ready offer, ahead of
// the pick every screen makes.
#pragma once

#include <vector>

#include "platform/rx/SerialDisposable.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/screens/BaseScreen.h"

namespace tovan {

class HomeScreen : public BaseScreen {
 public:
  TOVAN_TYPE(HomeScreen, BaseScreen)

  /// Subscription keys; only the first is used.
  std::vector<int> subscriptions;
  /// Seconds of game time before a subscription reward is taken.
  float delayTime = 0.0f;
  /// How a subscription reward is shown.
  RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;

  /// A running or starting navigation guide, else the subscription reward, else a ready offer, else the base pick.
  bool GetSomeThingShow() override;
  /// True when the first subscription's reward is ready; it is then taken after delayTime, when the subscription
  /// takes it automatically and nothing is shown over the screen.
  bool CheckSubscriptionReward();
  /// True when the catalogue has an offer ready for this screen and its show rate passes: from the next frame, after
  /// the offer's delay, at the first moment no popup or dialog shows (checked every half second), it is activated and
  /// shown in the offer popup, unless the game's subscriptions were cleared in between (a screen change alone
  /// leaves the wait running).
  bool CheckOffer();
  /// Activates the offer of `offerKey` and asks the offer popup to show it; a wait still running ends.
  void ActiveAndShow(int offerKey);
  /// Takes today's reward of subscription `key` and hands it to the reward display as already claimed.
  void TakeReward(int key);

 private:
  rx::SerialDisposable _offerWait;
};

}  // namespace tovan
