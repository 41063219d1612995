// ScriptedAds: the recorded answers.
#include "tests/support/services/ScriptedAds.h"

#include "services/analytics/VorelAnalyticTracker.h"

namespace testkit {

// Plays an ad network from the flags a test sets: set-up hands the actions to the base class and
// may report ready at once, and the show methods record each request before answering.
void ScriptedAds::SetupAction(int index, tovan::IntAction& initialized, tovan::BooleanAction& videoLoaded,
                              tovan::BaseAction<>& videoRewarded, tovan::BooleanAction& bannerShown, bool bannerShow) {
  AdsInstance::SetupAction(index, initialized, videoLoaded, videoRewarded, bannerShown, bannerShow);
  if (reportReadyAtSetup) ReportReady();
}

void ScriptedAds::ReportReady() {
  SetInitialized(true);
  SetConsentReady(true);
  CheckInitialized();
}

void ScriptedAds::Reward() {
  // Without a reward action this does nothing.
  if (tovan::BaseAction<>* rewarded = VideoRewarded()) rewarded->Invoke();
}

bool ScriptedAds::ShowVideoAds() {
  // Failed shows are counted too, and videoReady is not consulted.
  ++videosShown;
  calls.emplace_back("ShowVideoAds");
  return !videoShowFails;
}

bool ScriptedAds::ShowInterstitial(bool isOnFocus) {
  // Recorded even when refused, so both lists stay the same length and share indexes.
  shownPlacements.push_back(tovan::VorelAnalyticTracker::InterstitialLogName());
  shownOnFocus.push_back(isOnFocus);
  return interstitialReady && !interstitialShowFails;
}

}  // namespace testkit
