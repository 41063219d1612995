// The loading overlay: its contents by index, one registration, the fades and waits around an interstitial (the
// ad about 1.3 s after the request, the follow-up 0.5 s after the ad) and the safety timer 3 s after showing.
#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/ads/LoadingTransition.h"
#include "services/analytics/VorelLogCreator.h"
#include "tests/services/ads/AdsFixture.h"

namespace adstest {

using tovan::LoadingTransition;

// Runs the overlay on the simulated clock and judges it by the active flags of its object and of
// its contents. MakeOverlay assembles it inactive. The first two tests register it with
// CheckRegister and then call Show and Hide directly, while the last leaves it unregistered and
// lets the ads manager find it during a request. Registration has to come before a direct Show,
// and it leaves the overlay hidden.
class Overlay : public AdsFixture {
 protected:
  /// An overlay with two contents, created inactive as it sits in a scene before anyone registers it.
  LoadingTransition* MakeOverlay() {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::ui::RectTransform::Create("LoadingTransition")->gameObject();
    object->SetActive(false);
    auto* overlay = object->AddComponent<LoadingTransition>();
    overlay->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
    overlay->graphicRaycaster = object->AddComponent<engine::ui::GraphicRaycaster>();
    // The order of this list fixes the indexes the tests use: Spinner is 0 and Logo is 1.
    for (const char* name : {"Spinner", "Logo"}) {
      overlay->activeOnShows.emplace_back(engine::GameObject::Create(name, object->transform()));
    }
    return overlay;
  }
  bool Shown(LoadingTransition& overlay) const { return overlay.gameObject()->activeSelf(); }
  // k must be 0 or 1 here; a negative value would turn into a huge index in the cast.
  bool ContentShown(LoadingTransition& overlay, int k) const {
    return overlay.activeOnShows[static_cast<std::size_t>(k)]->activeSelf();
  }
};

TEST_F(Overlay, AnIndexChoosesOneContentAndAnIndexAtTheEndChoosesNone) {
  LoadingTransition* overlay = MakeOverlay();
  overlay->CheckRegister();
  ASSERT_EQ(LoadingTransition::Instance(), overlay);
  EXPECT_FALSE(Shown(*overlay));
  struct Case {
    int index;
    bool first, second;
  };
  // With two contents, -1 falls back to the first, 1 picks the second, and 2, equal to the count,
  // picks none, as does 5. There is no Hide between rounds, so Show must also switch off what the
  // round before left on.
  for (Case c : {Case{-1, true, false}, Case{1, false, true}, Case{2, false, false}, Case{5, false, false}}) {
    overlay->Show(c.index);
    EXPECT_TRUE(Shown(*overlay));
    EXPECT_EQ(ContentShown(*overlay, 0), c.first) << c.index;
    EXPECT_EQ(ContentShown(*overlay, 1), c.second) << c.index;
  }
}

TEST_F(Overlay, TheSafetyTimerHidesAfterThreeSecondsUnlessTurnedOffForOneShowing) {
  LoadingTransition* overlay = MakeOverlay();
  overlay->CheckRegister();
  overlay->Show(0);
  RunFor(2.9f);
  EXPECT_TRUE(Shown(*overlay));
  // Brings the showing to 3.1 s, just past the timer.
  RunFor(0.2f);
  EXPECT_FALSE(Shown(*overlay));

  // Set before Show, so that the coming showing runs without its timer; 4 s later the overlay is
  // still up.
  overlay->SetTurnOffForceHide(true);
  overlay->Show(0);
  RunFor(4.0f);
  EXPECT_TRUE(Shown(*overlay));
  overlay->Hide();
  EXPECT_FALSE(overlay->TurnOffForceHide()) << "cleared when hidden";
  // Shown again without touching the flag, to see that the timer is back after Hide.
  overlay->Show(0);
  RunFor(3.1f);
  EXPECT_FALSE(Shown(*overlay));
}

TEST_F(Overlay, AnInterstitialShowsInsideTheOverlayAndItsActionFollowsTheAd) {
  Build(1, [&] { networks[0]->interstitialReady = true; });
  Settle();
  LoadingTransition* overlay = MakeOverlay();
  const double requested = engine::Time::realtimeSinceStartupAsDouble();
  // Empty until the moment is observed, which lets the loop record each of them once and the
  // assertion below tell a missing one from a time of zero.
  std::optional<double> shownAt, actionAt, hiddenAt;
  ASSERT_TRUE(ads->ShowInterstitial(
      tovan::VorelLogCreator::CreateDefaultLogInterstitial("next"), false, false,
      [&] { actionAt = engine::Time::realtimeSinceStartupAsDouble(); }, 1));
  EXPECT_EQ(LoadingTransition::Instance(), overlay) << "found in the scene and registered";
  EXPECT_TRUE(networks[0]->shownPlacements.empty()) << "true before the ad shows";
  EXPECT_TRUE(ContentShown(*overlay, 1));
  // The 5 s cap ends the loop if the overlay stays up, and the assertion after it then fails
  // instead of the test hanging.
  while (!hiddenAt && engine::Time::realtimeSinceStartupAsDouble() - requested < 5.0) {
    Step();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (!shownAt && !networks[0]->shownPlacements.empty()) shownAt = now;
    // Hiding counts only once the ad has been shown.
    if (shownAt && !Shown(*overlay)) hiddenAt = now;
  }
  ASSERT_TRUE(shownAt && actionAt && hiddenAt);
  // The steps add up to about 1.3 + 0.5 + 0.3 = 2.1 s. That is below the 3 s of the safety timer,
  // so it is the normal fade-out that hides the overlay here.
  EXPECT_NEAR(*shownAt - requested, 1.3, 0.05);
  EXPECT_NEAR(*actionAt - *shownAt, 0.5, 0.05);
  EXPECT_NEAR(*hiddenAt - *actionAt, 0.3, 0.05) << "then the fade-out";
}

}  // namespace adstest
