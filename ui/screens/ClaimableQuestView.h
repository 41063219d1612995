// ClaimableQuestView: a quest shown on a screen as the screen sees it: when the screen shows, it refreshes the
// quest and takes the reward of one that is ready.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class ClaimableQuestView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ClaimableQuestView, BaseFrameworkView)

  /// Refreshes progress and state.
  virtual void UpdateStatus() = 0;
  /// After UpdateStatus: the reward may be taken.
  virtual bool ReadyToTake() = 0;
  /// Takes the reward on offer.
  virtual void GetReward() = 0;
};

}  // namespace tovan
