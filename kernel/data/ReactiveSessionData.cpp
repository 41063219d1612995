// ReactiveSessionData and ReactiveWaveData: their clears.
#include "kernel/data/ReactiveSessionData.h"

#include "kernel/events/SubjectController.h"

namespace tovan {

void ReactiveSessionData::Clear() {
  BaseReactiveData::Clear();
  offerChecker.ClearDict();
  packShowed.ClearDict();
}

void ReactiveWaveData::Clear() {
  BaseReactiveData::Clear();
  coin.SetValue(0);
  currentScore.SetValue(0);
  adsRewardCounter.ClearDict();
  adsRewardTaken.ClearDict();
  adsTimeTick.ClearDict();
  // ClearDict publishes nothing, so subscribers of the maps' DataUpdated do not hear that the ad
  // counters were emptied. This refresh comes last, once every value above is reset.
  SubjectController::FireEventToUpdateAdsAndQuest();
}

}  // namespace tovan
