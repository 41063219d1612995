// The reward popup's appear variants and claim toggles, and the popups that claim what they are given at once: the
// reward box and the receive-reward popup.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/rewards/PopupReceiveReward.h"
#include "economy/rewards/PopupShowRewardInBox.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "tests/support/animation/CountingAnimator.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace economytest {
namespace {

using tovan::Product;
using tovan::Quantity;
using tovan::RewardTypeFlag;
using tovan::ShowRewardInput;

// Hangs counting animators and a toggle on the shared scene's single reward popup, and adds the
// two popups that claim without a button. Configure wires all of this while the scene is still
// being built. The tests then hand a popup its data, directly or through the screen root, and read
// back the counters, the toggle and the player's balances, which are shared by every popup in a
// test.
class RewardPopups : public RewardScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    appear = AddChild<testkit::CountingAnimator>(single, "Appear");
    byParameter = AddChild<testkit::CountingAnimator>(single, "ByParameter");
    opened = AddChild<bindingtest::Toggled>(single, "Opened");
    single->appearAnimations = {appear};
    single->animatorByParameter = {byParameter};
    single->toggleOpened = {opened};
    receive = AddPopup<tovan::PopupReceiveReward>(s, "PopupReceiveReward");
    receive->rewards = {AddChild<tovan::RewardView>(receive, "Received")};
    box = AddPopup<tovan::PopupShowRewardInBox>(s, "PopupShowRewardInBox");
    box->rewardViews = {AddChild<tovan::RewardView>(box, "InBox")};
  }
  static ShowRewardInput Request(int parameter) {
    auto trade = std::make_shared<tovan::Trade>(Product::Free(), Product(Quantity::Diamond, 2));
    return ShowRewardInput(trade, RewardTypeFlag::IsReward, parameter, 4, 0.0f, "");
  }

  testkit::CountingAnimator* appear = nullptr;
  testkit::CountingAnimator* byParameter = nullptr;
  bindingtest::Toggled* opened = nullptr;
  tovan::PopupReceiveReward* receive = nullptr;
  tovan::PopupShowRewardInBox* box = nullptr;
};

TEST_F(RewardPopups, TheRequestsVariantChoosesTheAppearAnimation) {
  struct Case {
    int parameter;
    int appearIns;
    int index;
  };
  // Variant 0 plays the appear animator and leaves the index at 0. Variant 1 plays it and also
  // passes on the 4 from Request. Variant 2 plays neither, so the index keeps its reset value.
  for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 4}, Case{2, 0, 0}}) {
    SCOPED_TRACE("parameter " + std::to_string(c.parameter));
    // One popup serves all three cases, so without this reset the second case would read 2 instead
    // of 1.
    appear->ins = 0;
    byParameter->index = 0;
    single->SetData(Request(c.parameter), nullptr);
    RunFrames(3);
    EXPECT_EQ(appear->ins, c.appearIns);
    EXPECT_EQ(byParameter->index, c.index) << "the by-parameter animators get parameter2";
  }
}

TEST_F(RewardPopups, TheOpenedTogglesAreOffWhenShownAndOnAtTheClaim) {
  scene->screenRoot->ShowReward(Request(0), nullptr);
  // No frame runs between the calls and the checks, so showing and claiming must both set the
  // toggle at once.
  EXPECT_FALSE(opened->CurrentValue());
  single->claimButton->Click();
  EXPECT_TRUE(opened->CurrentValue());
}

TEST_F(RewardPopups, TheBoxAndTheReceivePopupClaimAtOnceAndShowEachProduct) {
  // The box has a single view, so the diamonds take it and the spin is granted without one.
  box->SetRewards({Product(Quantity::Diamond, 3), Product(Quantity::Spin, 1)});
  EXPECT_EQ(Player().gem.Value(), 3);
  EXPECT_EQ(Player().spin.Value(), 1) << "claimed though no view shows it";
  EXPECT_EQ(box->rewardViews[0]->Product().amount, 3);

  scene->popupManager->ShowPopup(receive, 0);
  receive->SetReward({Product(Quantity::Diamond, 4)});
  // The 3 gems from the box are still there: 3 + 4 = 7.
  EXPECT_EQ(Player().gem.Value(), 7);
  EXPECT_EQ(receive->rewards[0]->Product().amount, 4);
  RunFor(3.0f);
  EXPECT_TRUE(receive->IsShowing()) << "a close time of 0 keeps it open";
  EXPECT_EQ(Stored("gem"), 7) << "saved by the frame's end";
}

}  // namespace
}  // namespace economytest
