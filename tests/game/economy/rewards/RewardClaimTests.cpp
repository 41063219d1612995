// The reward popups through the screen root's reward display, on unscaled time: when an instant claim lands in the
// record, when the popup closes and whether it then asks for an interstitial, the product a video would multiply,
// the quiet and dialog paths, and a claim granted once per request and never without payment.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/Quantity.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace economytest {
namespace {

using tovan::Product;
using tovan::Quantity;
using tovan::RewardTypeFlag;
using tovan::ShowRewardInput;
using tovan::Trade;

// Helpers for requests sent through the screen root. The player starts with 100 gold, so the
// default price of 10 leaves 90 after one claim and 80 after two.
class RewardClaim : public RewardScene {
 protected:
  // Builds a trade that costs the given gold and returns the products. The flag decides which
  // popup, dialog or quiet path takes it.
  static ShowRewardInput Request(RewardTypeFlag flag, std::vector<Product> products, int price = 10) {
    auto trade = std::make_shared<Trade>(Product(Quantity::Gold, price), std::move(products));
    return ShowRewardInput(trade, flag, false);
  }
  tovan::ScreenRoot& Root() { return *scene->screenRoot; }
  tovan::PopupManager& Popups() { return *scene->popupManager; }
};

TEST_F(RewardClaim, AnInstantClaimLandsOneSecondOfUnscaledTimeAfterTheRequestAndClosesTwoSecondsAfter) {
  SetTimeScale(0.0f);  // a popup that stops the game does not stop the claim
  int afterClaims = 0;
  Root().ShowReward(Request(RewardTypeFlag::ClaimInstantInPopup, {Product(Quantity::Diamond, 5)}),
                    [&afterClaims] { ++afterClaims; });
  EXPECT_EQ(Popups().GetCurrentPopup(), single);
  EXPECT_EQ(Player().gold.Value(), 90) << "the price is spent when the claim starts";
  // The checks at 0.95 s and 1.05 s lie on either side of the one second after which the gems
  // arrive. The price is already gone by then.
  RunFor(0.95f);
  EXPECT_EQ(Player().gem.Value(), 0);
  RunFor(0.1f);
  EXPECT_EQ(Player().gem.Value(), 5);
  EXPECT_EQ(afterClaims, 1);
  EXPECT_TRUE(single->IsShowing());
  // This brings the total to 1.95 s, with the popup still open. The next second reaches 2.95 s, by
  // which time it has closed.
  RunFor(0.9f);
  EXPECT_TRUE(single->IsShowing()) << "still 2 s after the claim started";
  RunFor(1.0f);
  EXPECT_FALSE(single->IsShowing());
  EXPECT_EQ(Stored("gem"), 5);
  EXPECT_EQ(Stored("gold"), 90);
  // Saving is no longer held back once the claim is over. If it were, later changes to the record
  // would not be stored.
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
}

TEST_F(RewardClaim, APressClaimsOnceAndAPressAfterAnInstantClaimGrantsNothing) {
  Root().ShowReward(Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 5)}), nullptr);
  ASSERT_TRUE(single->claimButton->Click());
  // A second press and a claim by ad both arrive while the first claim is running. The balances of
  // 5 gems and 90 gold show one grant and one payment.
  ASSERT_TRUE(single->claimButton->Click());
  single->ClaimByAds();
  RunFor(4.0f);
  EXPECT_EQ(Player().gem.Value(), 5);
  EXPECT_EQ(Player().gold.Value(), 90);
  EXPECT_EQ(Stored("gem"), 5);

  RunFor(1.1f);  // past the popup manager's guard against a second show
  Root().ShowReward(Request(RewardTypeFlag::ClaimInstantInPopup, {Product(Quantity::Diamond, 5)}), nullptr);
  // The instant claim began with the request, so the button still accepts the press but there is
  // nothing left to claim. The totals rise by a single trade, to 10 gems and 80 gold.
  EXPECT_TRUE(single->claimButton->Click());
  RunFor(4.0f);
  EXPECT_EQ(Player().gem.Value(), 10);
  EXPECT_EQ(Player().gold.Value(), 80);
  EXPECT_EQ(Stored("gem"), 10);
}

TEST_F(RewardClaim, AClaimWhosePriceCannotBePaidGrantsNothing) {
  // The price of 50 is covered by the 100 gold when the popup opens, and no longer once the
  // balance drops to 20.
  ShowRewardInput input = Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 5)}, 50);
  Root().ShowReward(input, nullptr);
  Player().gold.SetValue(20);  // spent elsewhere while the popup waits for its press
  single->claimButton->Click();
  RunFor(4.0f);
  EXPECT_TRUE(log().Contains("It's not affordable to spendOn"));
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_EQ(Player().gold.Value(), 20);
  // A refused payment still ends the claim normally: the popup closes and saving is released, so
  // the player is not stuck in it.
  EXPECT_FALSE(single->IsShowing());
  EXPECT_EQ(Stored("gem"), 0);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
}

TEST_F(RewardClaim, AVideoOffersTheMultipliedProductTruncated) {
  // The trade is free and carries a multiplier of 2.5 for the video. 3 * 2.5 = 7.5 is cut to 7,
  // while the plain view keeps showing 3.
  ShowRewardInput input(std::make_shared<Trade>(Product::Free(), Product(Quantity::Diamond, 3)),
                        RewardTypeFlag::IsReward, 0, 0, 2.5f, "double_reward");
  Root().ShowReward(input, nullptr);
  EXPECT_EQ(single->MultipleProduct().amount, 7);
  EXPECT_EQ(single->productByAdsView->Product().amount, 7);
  EXPECT_EQ(single->productView->Product().amount, 3);
  single->ClaimByAds();
  // The press comes after the claim by ad and must not add the plain 3 gems, which would make 10.
  single->claimButton->Click();
  RunFor(4.0f);
  EXPECT_EQ(Player().gem.Value(), 7);
  EXPECT_EQ(Stored("gem"), 7);
}

TEST_F(RewardClaim, OnlyAClaimNotMadeByAnAdAsksForTheInterstitialAfterTheClose) {
  RunFor(1.5f);  // the ads manager registers and may show
  for (bool byAds : {true, false}) {
    SCOPED_TRACE(byAds ? "by an ad" : "by the button");
    // The name is cleared in each pass, so an empty name later means that no interstitial was
    // asked for in this pass.
    tovan::VorelAnalyticTracker::SetInterstitialLogName("");
    ShowRewardInput input = Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 1)}, 0);
    input.logInterstitial.emplace();
    input.logInterstitial->placement = "reward_close";
    Root().ShowReward(input, nullptr);
    byAds ? single->ClaimByAds() : single->Claim(false);
    // At 1.9 s the popup is still open and no interstitial has been requested, even for the button
    // claim. At 2.9 s it is closed, and the placement is set for the button claim alone.
    RunFor(1.9f);
    EXPECT_TRUE(single->IsShowing());
    EXPECT_EQ(tovan::VorelAnalyticTracker::InterstitialLogName(), "");
    RunFor(1.0f);
    EXPECT_FALSE(single->IsShowing());
    EXPECT_EQ(tovan::VorelAnalyticTracker::InterstitialLogName(), byAds ? "" : "reward_close");
  }
}

TEST_F(RewardClaim, TheFlagsChooseTheQuietPathOrTheCurrencyDialog) {
  Root().ShowReward(
      Request(RewardTypeFlag::ClaimInstantInPopup | RewardTypeFlag::ClaimQuietly, {Product(Quantity::Diamond, 4)}),
      nullptr);
  EXPECT_FALSE(Popups().AnyPopupShow());
  EXPECT_EQ(Player().gem.Value(), 4);

  Root().ShowReward(Request(RewardTypeFlag::ClaimInDialogAddCurrency, {Product(Quantity::Diamond, 6)}), nullptr);
  // The currency dialog is not counted by the popup manager, so it has to be checked on its own.
  EXPECT_FALSE(Popups().AnyPopupShow());
  EXPECT_TRUE(currency->IsShowing());
  // The shown product may be absent, so this must hold before it is dereferenced below.
  ASSERT_TRUE(currency->ShownProduct());
  EXPECT_EQ(currency->ShownProduct()->amount, 6);
  RunFor(3.0f);
  // The 6 gems from the dialog add to the 4 claimed quietly.
  EXPECT_EQ(Player().gem.Value(), 10);
  EXPECT_EQ(Stored("gem"), 10);
}

TEST_F(RewardClaim, SeveralProductsShowInTheirViewsAndAreClaimedTogetherOnce) {
  Root().ShowReward(Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 2), Product(Quantity::Spin, 3)}),
                    nullptr);
  // More than one product selects the popup for several rewards, with one view for each in the
  // order of the trade.
  EXPECT_EQ(Popups().GetCurrentPopup(), multi);
  EXPECT_EQ(multi->rewardViews[1]->Product().amount, 3);
  EXPECT_TRUE(multi->claimButton->interactable());
  multi->claimButton->Click();
  EXPECT_FALSE(multi->claimButton->interactable());
  // The press has disabled the button, so the second claim is made directly. It grants nothing
  // more: 2 gems and 3 spins, not double.
  multi->Claim(false);
  RunFor(4.0f);
  EXPECT_EQ(Player().gem.Value(), 2);
  EXPECT_EQ(Player().spin.Value(), 3);
  EXPECT_EQ(Stored("spin"), 3);
  EXPECT_FALSE(multi->IsShowing());
}

}  // namespace
}  // namespace economytest
