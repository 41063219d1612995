// The ad break: its real-time countdown, what follows it (the interstitial request, the reward, the end of the
// pause), and a break cut short, which lifts the pause and pays nothing.
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/dialogs/DialogAdBreak.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogMessage.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace dialogtest {
namespace {

// Runs an ad break inside a small root scene and follows its count, the shared pause flag and the
// player's gold. Show starts the count and sets the pause; once the count has run out the break
// closes, lifts the pause and claims the reward that SetUp configured. The second test ends the
// break early in two ways and then waits beyond its normal end, so that a count still running
// would give itself away.
class Counted : public tovan::IndexBindingScript {
 public:
  TOVAN_TYPE(Counted, tovan::IndexBindingScript)
};

class AdBreak : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build([this](testkit::RootScene& s) {
      s.setting->adBreakReward = tovan::Product(tovan::Quantity::Gold, 25);
      dialogs =
          engine::GameObject::Create("Dialogs", s.screenRoot->transform())->AddComponent<tovan::DialogController>();
      dialogs->dialogContainer = dialogs->transform();
      s.screenRoot->dialogController = dialogs;
      adBreak = Hidden<tovan::DialogAdBreak>("AdBreak");
      adBreak->countBindings = {Hidden<Counted>("Count")};
      message = Hidden<tovan::DialogMessage>("Message");
    });
    Step();
    // Gold starts at 0, so a balance of 25 is exactly one reward and a balance of 0 is none.
    Player().gold.SetValue(0);
  }
  template <class T>
  T* Hidden(const char* name) {
    auto* view = engine::ui::RectTransform::Create(name, dialogs->transform())->gameObject()->AddComponent<T>();
    view->gameObject()->SetActive(false);
    return view;
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  static bool Paused() { return tovan::BaseView::Pause().Value(); }

  std::unique_ptr<testkit::RootScene> scene;
  tovan::DialogController* dialogs = nullptr;
  tovan::DialogAdBreak* adBreak = nullptr;
  tovan::DialogMessage* message = nullptr;
};

TEST_F(AdBreak, CountsDownInRealSecondsThenClosesClaimsItsRewardAndLiftsThePause) {
  SetTimeScale(0.0f);  // the count runs on real time
  adBreak->Show();
  EXPECT_TRUE(Paused());
  std::vector<int> seen;
  // Samples are taken at 0, 1, 2 and 3 s, each before its second runs. The 0 stays for a second as
  // well, so the break ends about 4 s after Show.
  for (int second = 0; second < 4; ++second) {
    seen.push_back(adBreak->Count());
    RunFor(1.0f);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
  RunFor(0.1f);
  EXPECT_FALSE(adBreak->IsShowing());
  EXPECT_EQ(Player().gold.Value(), 25) << "the reward comes even without an ad";
  EXPECT_FALSE(Paused());
}

TEST_F(AdBreak, ABreakReplacedOrHiddenMidCountLiftsThePauseAndPaysNothing) {
  for (bool replaced : {true, false}) {
    SCOPED_TRACE(replaced ? "replaced" : "hidden");
    adBreak->Show();
    RunFor(1.5f);
    ASSERT_TRUE(Paused());
    if (replaced) {
      message->Show(
          "replace", [] {}, [] {});
    } else {
      // No close is asked for here: the object is just switched off, and the pause has to go all
      // the same.
      adBreak->gameObject()->SetActive(false);
    }
    // 1.5 s and 4 s make 5.5 s, past the 4 s that a full break takes.
    RunFor(4.0f);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Player().gold.Value(), 0);
    // Takes down the message of the first pass, so that the second pass shows the same break with
    // no other dialog up.
    dialogs->CloseAll();
    RunFor(0.5f);
  }
}

}  // namespace
}  // namespace dialogtest
