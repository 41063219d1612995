// The screen root's reward display: each path grants the reward once in the live record and once in the player file,
// the next-frame pre-save applies only what is still to come, and the save hold ends with the display, so a later
// purchase is saved.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/PopupShowRewardBase.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "model/Quantity.h"
#include "platform/engine/ui/Button.h"
#include "tests/game/ui/screens/UiScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/dialogs/DialogAddCurrency.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogReward.h"

namespace uitest {
namespace {

using tovan::Product;
using tovan::Quantity;
using tovan::RewardTypeFlag;
using tovan::ShowRewardInput;
using tovan::Trade;

/// The single-product reward popup as its own design has it: the price is spent when the claim starts, the product
/// claimed 1 s (unscaled) later with a save and the after-claim action, saving turned back on a frame after that, and
/// the popup closes 2 s after the claim started. A trade that is already claimed is only shown.
class PopupShowReward : public tovan::PopupShowRewardBase {
 public:
  TOVAN_TYPE(PopupShowReward, tovan::PopupShowRewardBase)

  void SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) override {
    // The base call comes first because Claim reads the trade and the action back through Input()
    // and Action().
    PopupShowRewardBase::SetData(input, std::move(actionAfterClaim));
    // An instant claim starts inside SetData, so the price is already spent when ShowReward
    // returns to the test.
    if (input.Has(RewardTypeFlag::ClaimInstantInPopup)) Claim(false);
  }
  void Claim(bool /*byAds*/) override {
    // The timer below keeps this shared pointer, so it claims the trade it was started for even if
    // the popup is given another input in the meantime.
    std::shared_ptr<Trade> trade = Input()->trade;
    // A trade that arrives already spent is not charged a second time. The Claimed check in the
    // timer does the same for the products.
    if (!trade->Spent()) trade->Spend();
    std::function<void()> action = Action();
    tovan::TovanExtensions::TimerUnscale(
        1.0f,
        [this, trade, action] {
          if (!trade->Claimed()) PlayerData().Claim(trade->Products());
          PlayerData().Save();
          DailyData().Save();
          if (action) action();
          tovan::TovanExtensions::ExecuteInNextFrame([] { PlayerData().CheckAndTurnOnSave(); }, *this);
        },
        *this);
    // The close runs two seconds later and checks this reference first, so a popup destroyed in
    // between is not touched.
    engine::Ref<PopupShowReward> self(this);
    tovan::TovanExtensions::TimerUnscale(
        2.0f,
        [self] {
          if (self) self->Close();
        },
        *this);
  }
};

/// Its multi-product sibling, so the display's choice shows.
class PopupShowRewards : public PopupShowReward {
 public:
  TOVAN_TYPE(PopupShowRewards, PopupShowReward)
};

}  // namespace

// Each test starts with 100 gold in both the live record and the player file. A request costs 10
// unless told otherwise, so 90 means one payment, 80 means two, and 100 means none.
class ShowReward : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ui = UiScene::Build([this](testkit::RootScene& s, UiScene&) {
      single = UiScene::AddPopup<PopupShowReward>(s, "Reward");
      // The dialogs hang under a controller of their own, apart from the popups, so AnyPopupShow
      // can be false while a dialog is on screen.
      dialogs =
          engine::GameObject::Create("Dialogs", s.screenRoot->transform())->AddComponent<tovan::DialogController>();
      dialogs->dialogContainer = dialogs->transform();
      s.screenRoot->dialogController = dialogs;
      currency = engine::GameObject::Create("Currency", dialogs->transform())->AddComponent<tovan::DialogAddCurrency>();
      // Both dialogs start inactive, so a dialog found showing was opened by the request under
      // test.
      currency->gameObject()->SetActive(false);
      reward = engine::GameObject::Create("Reward", dialogs->transform())->AddComponent<tovan::DialogReward>();
      reward->takeButton = reward->gameObject()->AddComponent<engine::ui::Button>();
      reward->gameObject()->SetActive(false);
      multi = UiScene::AddPopup<PopupShowRewards>(s, "Rewards");
      other = UiScene::AddPopup<PopupA>(s, "Other");
      tovan::SubscriptionItem vip;
      vip.key = 0;
      vip.rewards = {Product(Quantity::Diamond, 30)};
      // Only the subscription test makes use of this item, after storing a value under key 0. The
      // other tests never subscribe, so their gem counts are free of these 30 diamonds.
      vip.autoTakeReward = true;
      s.shop->subscriptionItems = {vip};
    });
    root = ui->screenRoot();
    Step();
    // Everything after this reads or writes the player record, so set-up stops here if the kernel
    // is not ready.
    ASSERT_TRUE(tovan::Kernel::IsReady());
    Player().gold.SetValue(100);
    // Saving now makes the file agree with the live record, which lets a test tell a write made
    // ahead from a value that was simply never stored.
    ASSERT_TRUE(Player().Save());
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  /// A stored counter of the player file.
  static int Stored(const char* field) { return testkit::StoredPlayerCounter(field); }
  // Each call builds a new Trade, so two requests with equal contents are still different trades
  // and the tests can tell them apart by pointer.
  static ShowRewardInput Request(RewardTypeFlag flag, std::vector<Product> products, int price = 10) {
    auto trade = std::make_shared<Trade>(Product(Quantity::Gold, price), std::move(products));
    return ShowRewardInput(trade, flag, false);
  }

  std::unique_ptr<UiScene> ui;
  tovan::ScreenRoot* root = nullptr;
  PopupShowReward* single = nullptr;
  PopupShowRewards* multi = nullptr;
  PopupA* other = nullptr;
  tovan::DialogController* dialogs = nullptr;
  tovan::DialogAddCurrency* currency = nullptr;
  tovan::DialogReward* reward = nullptr;
};

// Two rounds of 5 diamonds for 10 gold give 10 gems and leave 80 gold. The second round adds the
// dialog flag to check that the quiet flag still grants at once.
TEST_F(ShowReward, AQuietClaimGrantsAndSavesAtOnceAndHoldsNoLaterSave) {
  int afterClaims = 0;
  for (RewardTypeFlag flag :
       {RewardTypeFlag::ClaimQuietly, RewardTypeFlag::ClaimQuietly | RewardTypeFlag::ClaimInDialogAddCurrency}) {
    root->ShowReward(Request(flag, {Product(Quantity::Diamond, 5)}), [&afterClaims] { ++afterClaims; });
    // Two frames let a next-frame pre-save run if one was queued. Checking sooner could miss a
    // hold that was about to start.
    RunFrames(2);
    EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave()) << "nothing is left for a pre-save to hold";
  }
  EXPECT_EQ(afterClaims, 2);
  EXPECT_EQ(Player().gold.Value(), 80);
  EXPECT_EQ(Player().gem.Value(), 10);
  EXPECT_EQ(Stored("gem"), 10) << "the next-frame pre-save did not apply the trades again";
  EXPECT_EQ(Stored("gold"), 80);
  EXPECT_FALSE(ui->popups()->AnyPopupShow());

  // The stored 17 is 10 + 7, so the file takes the later change and still holds each quiet reward
  // once.
  Player().gem.SetValue(Player().gem.Value() + 7);  // a purchase afterwards
  EXPECT_TRUE(Player().Save());
  EXPECT_EQ(Stored("gem"), 17);
}

TEST_F(ShowReward, AQuietClaimThatCannotBePaidGrantsNothing) {
  int afterClaims = 0;
  // The price of 500 exceeds the 100 gold held. The refusal must leave gold, gems and file alone
  // and must not run the after-claim action either.
  root->ShowReward(Request(RewardTypeFlag::ClaimQuietly, {Product(Quantity::Diamond, 5)}, 500),
                   [&afterClaims] { ++afterClaims; });
  RunFrames(2);
  EXPECT_EQ(afterClaims, 0);
  EXPECT_EQ(Player().gem.Value(), 0);
  EXPECT_EQ(Stored("gem"), 0);
  EXPECT_EQ(Stored("gold"), 100);
}

// Follows one claim through its stages: price spent at once, product in the file but not in the
// live record, product granted after 1 s, popup closed after 2 s. At the end file and record must
// agree.
TEST_F(ShowReward, AnInstantPopupClaimIsPreSavedOnceAndTheFileMatchesTheRecordAfterTheClaim) {
  int afterClaims = 0;
  root->ShowReward(Request(RewardTypeFlag::ClaimInstantInPopup, {Product(Quantity::Diamond, 5)}),
                   [&afterClaims] { ++afterClaims; });
  EXPECT_EQ(ui->popups()->GetCurrentPopup(), single);
  EXPECT_EQ(Player().gold.Value(), 90) << "the popup spent the price at once";
  RunFrames(2);  // asked between frames: the next frame's call comes a frame later
  EXPECT_TRUE(tovan::ReactivePlayerData::IsIgnoringSave());
  EXPECT_EQ(Stored("gold"), 90) << "the spent price is not taken a second time";
  EXPECT_EQ(Stored("gem"), 5) << "the pending product is written ahead";
  EXPECT_EQ(Player().gem.Value(), 0);

  // 1.1 s passes the claim timer but not the 2 s close. The next 2 s pass the close as well.
  RunFor(1.1f);
  EXPECT_EQ(afterClaims, 1);
  EXPECT_EQ(Player().gem.Value(), 5);
  RunFor(2.0f);
  EXPECT_FALSE(ui->popups()->AnyPopupShow());
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
  // Still 5 and not 10: the save after the claim must not add to what was written ahead.
  EXPECT_EQ(Stored("gem"), 5);
  EXPECT_EQ(Stored("gold"), 90);
}

TEST_F(ShowReward, APopupClosedWithoutAClaimEndsTheHoldSoALaterPurchaseIsSaved) {
  // IsReward alone starts no claim, so the popup waits and nothing is spent. The file meanwhile
  // shows the trade as if it were finished, with 5 gems and 90 gold.
  root->ShowReward(Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 5)}), nullptr);
  RunFrames(2);
  EXPECT_EQ(Stored("gem"), 5);
  EXPECT_EQ(Stored("gold"), 90) << "nothing paid yet: the price is written ahead too";
  EXPECT_EQ(Player().gold.Value(), 100);

  Player().gem.SetValue(40);  // a purchase while the popup waits for its press
  // Save reports the hold by returning false. The 40 gems exist only in the live record until the
  // popup closes.
  EXPECT_FALSE(Player().Save()) << "held";
  single->Close();
  Step();
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
  // The file goes back to the live record as a whole: 40 gems rather than 45, and 100 gold rather
  // than 90.
  EXPECT_EQ(Stored("gem"), 40) << "the purchase is on disk, the unclaimed reward is not";
  EXPECT_EQ(Stored("gold"), 100);
}

TEST_F(ShowReward, AMultiTradeGoesToTheMultiPopupAndCloseCurrentTakesTheTopmostPlace) {
  // Two products send the request to the multi popup. The single-product request further down goes
  // to the other one.
  ShowRewardInput input =
      Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 5), Product(Quantity::Gold, 3)});
  root->ShowReward(input, nullptr);
  EXPECT_EQ(ui->popups()->levels[0].CurrentPopup(), multi);
  EXPECT_EQ(multi->Input()->trade, input.trade);
  // The claim has to be pressed here because of IsReward, and 2.1 s then covers the popup's 2 s
  // close.
  multi->Claim(false);
  RunFor(2.1f);
  ASSERT_FALSE(multi->IsShowing());

  ui->popups()->ShowPopup(other, 0);
  RunFor(1.1f);  // past the duplicate guard
  ShowRewardInput next = Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 1)});
  // The flag makes the reward take the place of the popup already on level 0 rather than stack
  // above it, hence the check that level 1 stays empty.
  next.closeCurrentPopup = true;
  EXPECT_TRUE(root->ShowReward(next, nullptr));
  EXPECT_EQ(ui->popups()->levels[0].CurrentPopup(), single) << "in place of the topmost popup";
  EXPECT_EQ(ui->popups()->levels[1].CurrentPopup(), nullptr);
}

TEST_F(ShowReward, ARequestThatComesWhileTheRewardPopupShowsAnotherWaitsForItsCloseEvenInTheTopmostPlace) {
  ShowRewardInput first = Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 5)});
  ShowRewardInput second = Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 7)});
  // The flag asks for the topmost place, but that place is held by the very popup the second
  // request needs. Replacing its input now would lose the first reward, which is still unclaimed.
  second.closeCurrentPopup = true;
  root->ShowReward(first, nullptr);
  RunFor(1.1f);
  EXPECT_TRUE(root->ShowReward(second, nullptr)) << "taken, to be shown in its turn";
  EXPECT_EQ(single->Input()->trade, first.trade) << "the first still waits for its press";
  // The claim comes after 1 s and the close after 2 s, so at 2.1 s the popup is showing again,
  // this time with the second trade.
  single->Claim(false);
  RunFor(2.1f);
  EXPECT_TRUE(single->IsShowing());
  EXPECT_EQ(single->Input()->trade, second.trade);
  single->Claim(false);
  RunFor(2.1f);
  EXPECT_FALSE(ui->popups()->AnyPopupShow());
  // Both rewards arrive, 5 + 7, and both prices are paid, 100 - 2 * 10.
  EXPECT_EQ(Player().gem.Value(), 12);
  EXPECT_EQ(Player().gold.Value(), 80);
  EXPECT_EQ(Stored("gem"), 12);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
}

TEST_F(ShowReward, ARewardPopupHiddenByACoveredScreenChangeEndsItsHoldAndTheWaitingRequestShowsAfter) {
  {
    engine::ConstructionScope construction;
    // The cover takes 0.25 s, which leaves time to place two requests between asking for the new
    // screen and the switch itself. The 0.3 s run below goes just past it.
    root->screenTransition = TimedAnimator::Create("Cover", root->transform(), 0.25f);
  }
  root->Show(ui->home, false);
  Step();
  root->Show(ui->play, true);  // saving is turned back on now; the switch comes under the cover
  ShowRewardInput first = Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 5)});
  ShowRewardInput second = Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 7)});
  root->ShowReward(first, nullptr);
  root->ShowReward(second, nullptr);
  RunFrames(2);
  ASSERT_TRUE(tovan::ReactivePlayerData::IsIgnoringSave());
  // Neither trade is claimed, but both are in the file: 5 + 7.
  EXPECT_EQ(Stored("gem"), 12) << "each written ahead in its own request's step";

  RunFor(0.3f);
  ASSERT_EQ(root->CurrentScreen(), ui->play);
  EXPECT_FALSE(single->IsShowing()) << "the switch hid it unclaimed";
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave()) << "its hold ended with it";
  // Dropping the first hold rewrites the file from the live record, which has 0 gems, and the
  // waiting 7 are put back on top. A result of 12 would mean the hidden reward was kept, and 0
  // that the waiting one was lost.
  EXPECT_EQ(Stored("gem"), 7) << "the unclaimed reward is not left in the file; the waiting one stays ahead";

  RunFor(1.0f);
  ASSERT_TRUE(single->IsShowing()) << "the waiting request is not dropped";
  EXPECT_EQ(single->Input()->trade, second.trade);
  single->Claim(false);
  RunFor(2.1f);
  EXPECT_EQ(Player().gem.Value(), 7);
  // Only the second trade was ever paid for. The first was hidden before its claim, so its 10 gold
  // stays with the player.
  EXPECT_EQ(Player().gold.Value(), 90);
  EXPECT_EQ(Stored("gem"), 7);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
}

TEST_F(ShowReward, ASubscriptionRewardIsGrantedOnceWhenTakenAndOnlyShownAfterwards) {
  // The subscription is stored and listed on home before home is shown, because showing the screen
  // is what leads to the reward.
  Player().subscription.Set(0, 3);
  ui->home->subscriptions = {0};
  ui->home->delayTime = 0.5f;
  tovan::BaseScreen::SetIsInitialized(true);
  root->Show(ui->home, false);
  // Goes just past home's delay of 0.5 s, so the reward has been taken and its popup has only just
  // opened.
  RunFor(0.6f);
  EXPECT_EQ(Player().gem.Value(), 30) << "taken when the reward was taken";
  EXPECT_EQ(ui->popups()->GetCurrentPopup(), single);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave()) << "nothing pending: no pre-save, no hold";
  // Long enough for the popup's claim and close timers to run out. A second grant would give 60
  // gems.
  RunFor(3.0f);
  EXPECT_EQ(Player().gem.Value(), 30) << "the popup did not claim it again";
  EXPECT_EQ(Stored("gem"), 30);
  EXPECT_FALSE(ui->popups()->AnyPopupShow());
  EXPECT_FALSE(ui->home->IsSubscriptionReadyTake(0)) << "taken for today";
}

// The order matters here: the price is paid and the action runs before ShowReward returns, the
// file gets the product two frames later, and the live record gets it only while the dialog
// counts.
TEST_F(ShowReward, TheCurrencyDialogPathPaysAtOnceIsWrittenAheadOnceAndEndsTheHoldWhenTheDialogCloses) {
  int afterClaims = 0;
  root->ShowReward(Request(RewardTypeFlag::ClaimInDialogAddCurrency, {Product(Quantity::Diamond, 5)}),
                   [&afterClaims] { ++afterClaims; });
  EXPECT_EQ(Player().gold.Value(), 90);
  EXPECT_EQ(afterClaims, 1);
  // ShownProduct can be empty, so the test must stop here before the next line reads through it.
  ASSERT_TRUE(currency->ShownProduct());
  EXPECT_EQ(currency->ShownProduct()->amount, 5);
  RunFrames(2);
  EXPECT_TRUE(tovan::ReactivePlayerData::IsIgnoringSave());
  EXPECT_EQ(Stored("gold"), 90);
  EXPECT_EQ(Stored("gem"), 5);
  EXPECT_EQ(Player().gem.Value(), 0) << "granted while the amount counts, not at the show";
  // By now the dialog has granted but not yet closed, so the live record and the file both say 5
  // while the hold is still on.
  RunFor(0.4f);
  EXPECT_EQ(Player().gem.Value(), 5) << "the dialog grants what it shows";
  EXPECT_EQ(Stored("gem"), 5) << "its save is held, the file already has it";
  RunFor(1.0f);
  EXPECT_FALSE(currency->IsShowing()) << "it closes itself once the count is done";
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave()) << "the hold ended with the dialog";
  EXPECT_EQ(Player().gem.Value(), 5);
  EXPECT_EQ(Stored("gem"), 5);
  EXPECT_EQ(Stored("gold"), 90);
}

// Each way a dialog-routed reward can end: the dialog's own flow, the take button, or a screen change that hides the
// dialog before it granted. Each grants the paid reward exactly once, in the live record and in the file.
enum class DialogEnd { Itself, TakeButton, ScreenChange };

// Diamond rows are answered by the currency dialog and Spin rows by the reward dialog. The name
// becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct DialogGrantCase {
  const char* name;
  Quantity kind;
  DialogEnd end;
};

// Deriving from ShowReward reuses its scene and its starting 100 gold for every parameter.
class DialogGrant : public ShowReward, public ::testing::WithParamInterface<DialogGrantCase> {};

TEST_P(DialogGrant, ADialogRoutedRewardIsGrantedExactlyOnceAndSaved) {
  const DialogGrantCase& c = GetParam();
  root->ShowReward(Request(RewardTypeFlag::ClaimInDialogAddCurrency, {Product(c.kind, 5)}), nullptr);
  // The dialog gets two frames to open and the file to be written ahead, so the chosen ending
  // meets a reward that is already pending.
  RunFrames(2);
  if (c.end == DialogEnd::TakeButton) reward->takeButton->Click();
  if (c.end == DialogEnd::ScreenChange) root->Show(ui->home, false);
  // One wait covers all endings, including the currency dialog's own count and close.
  RunFor(3.0f);
  EXPECT_FALSE(currency->IsShowing());
  EXPECT_FALSE(reward->IsShowing());
  bool diamond = c.kind == Quantity::Diamond;
  // The live counter and the stored field are picked by the same condition, so both checks look at
  // the counter this row's reward belongs to. A result of 10 would be a double grant, 0 a lost
  // reward.
  EXPECT_EQ((diamond ? Player().gem : Player().spin).Value(), 5);
  EXPECT_EQ(Stored(diamond ? "gem" : "spin"), 5);
  EXPECT_EQ(Stored("gold"), 90);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DialogGrant,
    ::testing::Values(DialogGrantCase{"CurrencyDialogCounts", Quantity::Diamond, DialogEnd::Itself},
                      DialogGrantCase{"CurrencyDialogHiddenByAScreenChange", Quantity::Diamond,
                                      DialogEnd::ScreenChange},
                      DialogGrantCase{"RewardDialogTaken", Quantity::Spin, DialogEnd::TakeButton},
                      DialogGrantCase{"RewardDialogHiddenByAScreenChange", Quantity::Spin, DialogEnd::ScreenChange}),
    [](const auto& info) { return std::string(info.param.name); });

// Gold goes to the currency dialog like gems, and to the reward dialog once the currency dialog is gone; either way
// the gold counter of the player record and of its file takes it, and no other counter does.
TEST_F(ShowReward, AGoldRewardGoesToTheCurrencyDialogWhileItExistsAndToTheRewardDialogAfter) {
  struct Case {
    const char* name;
    bool currencyDialog;
  };
  // The order of the two cases is fixed: the second destroys the currency dialog, and nothing
  // creates it again.
  for (const Case& c : {Case{"with the currency dialog", true}, Case{"without it", false}}) {
    SCOPED_TRACE(c.name);
    if (!c.currencyDialog) engine::Object::DestroyImmediate(currency->gameObject());
    // Read in each round because the first one changes it: 100 - 10 + 5 = 95, and the second then
    // goes from 95 to 90.
    const int gold = Player().gold.Value();
    root->ShowReward(Request(RewardTypeFlag::ClaimInDialogAddCurrency, {Product(Quantity::Gold, 5)}), nullptr);
    RunFrames(2);
    EXPECT_EQ(reward->IsShowing(), !c.currencyDialog);
    if (c.currencyDialog) {
      ASSERT_TRUE(currency->IsShowing());
      ASSERT_TRUE(currency->ShownProduct());
      EXPECT_EQ(currency->ShownProduct()->quantity, Quantity::Gold);
    } else {
      // The reward dialog gets its press here, while the currency dialog in the other branch
      // finishes without one.
      reward->takeButton->Click();
    }
    RunFor(3.0f);
    EXPECT_FALSE(reward->IsShowing());
    EXPECT_EQ(Player().gold.Value(), gold - 10 + 5);
    EXPECT_EQ(Stored("gold"), gold - 10 + 5);
    EXPECT_EQ(Stored("gem"), 0);
    EXPECT_EQ(Stored("spin"), 0);
    EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
  }
}

TEST_F(ShowReward, TheDialogPathAfterClosingTheTopmostPopupAndAnAlreadyClaimedTradeShownWithoutASecondGrant) {
  // Gives the request a popup to close, so the dialog has to wait for that close before it opens.
  ui->popups()->ShowPopup(single, 0);
  ShowRewardInput input = Request(RewardTypeFlag::ClaimInDialogAddCurrency, {Product(Quantity::Diamond, 5)});
  input.closeCurrentPopup = true;
  root->ShowReward(input, nullptr);
  RunFrames(2);
  EXPECT_FALSE(ui->popups()->AnyPopupShow());
  EXPECT_TRUE(currency->IsShowing()) << "shown once the popup has closed";
  RunFor(2.0f);
  EXPECT_EQ(Player().gem.Value(), 5);
  EXPECT_EQ(Stored("gem"), 5);

  // Marked as both claimed and spent, this trade stands for a reward granted elsewhere. The dialog
  // must show its 30 and run the action, yet gems stay at 5 instead of rising to 35.
  auto claimed = std::make_shared<Trade>(Product::Free(), std::vector<Product>{Product(Quantity::Diamond, 30)},
                                         std::nullopt, std::nullopt, /*claimed=*/true, /*spent=*/true);
  int afterClaims = 0;
  root->ShowReward(ShowRewardInput(claimed, RewardTypeFlag::ClaimInDialogAddCurrency, false),
                   [&afterClaims] { ++afterClaims; });
  RunFrames(2);
  ASSERT_TRUE(currency->IsShowing()) << "the player sees the reward";
  ASSERT_TRUE(currency->ShownProduct());
  EXPECT_EQ(currency->ShownProduct()->amount, 30);
  RunFor(2.0f);
  EXPECT_FALSE(currency->IsShowing());
  EXPECT_EQ(afterClaims, 1);
  EXPECT_EQ(Player().gem.Value(), 5) << "granted when it was claimed, not here";
  EXPECT_EQ(Stored("gem"), 5);
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
}

TEST_F(ShowReward, ADialogRoutedTradeThatCannotBePaidIsNeitherGrantedNorWrittenAhead) {
  // Covers both routes to the dialog, directly and after a popup has closed. Each has to notice
  // that 500 gold cannot be paid from 100, and neither may leave a hold behind.
  for (bool closeCurrentPopup : {false, true}) {
    SCOPED_TRACE(closeCurrentPopup ? "after closing the popup" : "at once");
    RunFor(1.1f);  // past the duplicate guard
    ui->popups()->ShowPopup(single, 0);
    ShowRewardInput input = Request(RewardTypeFlag::ClaimInDialogAddCurrency, {Product(Quantity::Diamond, 5)}, 500);
    input.closeCurrentPopup = closeCurrentPopup;
    root->ShowReward(input, nullptr);
    RunFor(1.0f);
    EXPECT_FALSE(currency->IsShowing());
    EXPECT_EQ(Player().gem.Value(), 0);
    EXPECT_EQ(Stored("gem"), 0);
    EXPECT_EQ(Stored("gold"), 100);
    EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
    // In the first round the request does not ask for the popup to be closed, so it is closed here
    // before the next round shows it again.
    ui->popups()->CloseAllPopUpInstant();
  }
}

TEST_F(ShowReward, WithoutARewardPopupNothingIsClaimedOrWrittenAhead) {
  // Both reward popups are destroyed at once, before the request, so the screen root has none left
  // to choose from.
  engine::Object::DestroyImmediate(multi->gameObject());
  engine::Object::DestroyImmediate(single->gameObject());
  root->ShowReward(Request(RewardTypeFlag::IsReward, {Product(Quantity::Diamond, 5)}), nullptr);
  // Waits past the frame in which a pre-save would run. With no popup to claim the trade, a file
  // written ahead would hold gems that are never granted, and nothing would end the hold.
  RunFrames(2);
  EXPECT_TRUE(log().Contains("no reward popup is registered"));
  EXPECT_FALSE(tovan::ReactivePlayerData::IsIgnoringSave());
  EXPECT_EQ(Stored("gem"), 0);
}

}  // namespace uitest
