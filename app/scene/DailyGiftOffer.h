// DailyGiftOffer: the check-in popup's offer over the home screen: once a day, while today's reward is not taken.
#pragma once

#include <optional>

#include "ui/popups/BasePopup.h"

namespace Mobrix {

class DailyGiftOffer : public tovan::BasePopupDependency {
 public:
  TOVAN_TYPE(DailyGiftOffer, tovan::BasePopupDependency)

  /// Today's check-in is not taken and the popup has not shown today in this run.
  bool ReadyToShow() override;
  /// Any show counts as today's offer, the player's own opening too.
  void OnShow() override;

 private:
  std::optional<int> _offeredDay;
};

}  // namespace Mobrix
