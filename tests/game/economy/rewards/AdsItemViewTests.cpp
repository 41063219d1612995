// Rewarded-ad item views: readiness that follows the network a tenth of a second late, the count of videos toward a
// reward with its cool-down on real time, the progress texts, one reward per video, the item without a single
// product, and the wheel's multiple and plain reward.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/tweens/RxTweenScript_MultipleIndicator.h"
#include "binding/sources/BindingToStringTextChange.h"
#include "economy/quests/NotifyChecker.h"
#include "economy/rewards/AdsItemView.h"
#include "economy/rewards/AdsItemView_WheelMultiple.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Analytics.h"
#include "services/ads/TovanAdsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "tests/support/services/ScriptedAds.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace buttontest {
namespace {

using tovan::AdsItemState;
using tovan::Product;
using tovan::Quantity;

/// A game whose "no condition" (0) holds, as every game's does.
class AdsGame : public testkit::TestGameController {
 public:
  TOVAN_TYPE(AdsGame, testkit::TestGameController)
  bool GetCustomCondition(int condition) override { return condition == 0; }
};

// Fixture with a loaded root scene, four ad items and a scripted network. Tests add a view for an
// item with AddView, drive it with Watch, and read the outcome from the player's data, the daily
// counters and the view's texts. Views are created per test because several tests prepare daily
// data or readiness first.
class AdsItemViews : public testkit::EngineFixture {
 protected:
  // These keys identify the items in the shop's list and also index the daily counters, so a view,
  // its item and its counts are tied together by the same number.
  static constexpr int kThreeVideos = 1;
  static constexpr int kDailyStock = 2;
  static constexpr int kNoProduct = 3;
  static constexpr int kTwoProducts = 4;
  // Cool-down between two videos of an item, in seconds. The waits in the tests are derived from
  // it.
  static constexpr int kGap = 30;

  // Builds a daily item that pays after the given number of videos, at most maxInDay times. An
  // empty or longer product list is accepted here, which is how the items without a single product
  // are made.
  static tovan::AdsItem Item(int key, int videos, int maxInDay, std::vector<Product> products) {
    tovan::AdsItem item;
    item.key = key;
    item.countDownType = tovan::AdsItemCountDownType::Daily;
    item.countToGetReward = videos;
    item.maxInDay = maxInDay;
    item.adsTimeGap = kGap;
    item.products = std::move(products);
    return item;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::BuildWith<AdsGame, tovan::TovanAdsManager>([this](testkit::RootScene& s) {
      s.shop->adsItems = {
          Item(kThreeVideos, 3, 5, {Product(Quantity::Gold, 50)}),
          Item(kDailyStock, 1, 5, {Product(Quantity::Diamond, 2)}),
          Item(kNoProduct, 1, 5, {}),
          Item(kTwoProducts, 1, 5, {Product(Quantity::Gold, 5), Product(Quantity::Diamond, 1)}),
      };
      // The scripted network sits on the ads manager's own object. The pointer kept here is
      // non-owning, so it is valid only as long as the scene.
      network = s.ads->gameObject()->AddComponent<testkit::ScriptedAds>();
      network->videoReady = true;
      s.ads->countDownFirstTime = 0;
    });
    // The cast holds because BuildWith was given TovanAdsManager as the type of its ads manager.
    ads = static_cast<tovan::TovanAdsManager*>(scene->ads);
    RunFor(2.0f);
    ASSERT_TRUE(tovan::Kernel::IsReady());
    // Readiness is set by hand, then 0.2 s pass so that the tenth of a second by which views lag
    // behind it is over before a test starts.
    ads->videoAdsReady.SetValue(true);
    RunFor(0.2f);
  }

  // Creates a view of type V for the item with this key, with the button, texts and counter
  // binding that the tests read. The item must already be in the shop's list.
  template <class V = tovan::AdsItemView>
  V* AddView(int key) {
    // The scope stays open until the function returns, so every field below is assigned inside it.
    engine::ConstructionScope construction;
    auto* view = engine::ui::RectTransform::Create("AdsItem" + std::to_string(key), scene->screenRoot->transform())
                     ->gameObject()
                     ->AddComponent<V>();
    view->key = key;
    // A quiet claim pays without opening a popup, so the tests can read the balance shortly after
    // the video.
    view->rewardTypeFlag = tovan::RewardTypeFlag::ClaimQuietly;
    // The type of view depends on V, so the template keyword is needed for the call to parse.
    view->watchAdsButton = view->gameObject()->template AddComponent<engine::ui::Button>();
    view->progressText = Child<tovan::BindingToStringTextChange>(view, "Progress");
    view->progressText->_text = Child<engine::ui::Text>(view, "ProgressText");
    view->adsCounterBindings = {Child<tovan::IndexBindingScript>(view, "Counter")};
    return view;
  }
  template <class C>
  static C* Child(engine::Component* parent, const std::string& name) {
    return engine::ui::RectTransform::Create(name, parent->transform())->gameObject()->AddComponent<C>();
  }
  /// A click on the watch button and the network's report of the reward.
  void Watch(tovan::AdsItemView& view) {
    // The click must be accepted before the network reports, since a reward reported with no video
    // pending is logged and not paid.
    ASSERT_TRUE(view.watchAdsButton->Click());
    network->Reward();
    RunFor(0.2f);
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  // Videos watched toward the next reward. It goes back to 0 when the reward is claimed, while
  // Taken counts the rewards claimed.
  static int Counter(int key) { return tovan::BaseFrameworkView::DailyData().adsRewardCounter[key]; }
  static int Taken(int key) { return tovan::BaseFrameworkView::DailyData().adsRewardTaken[key]; }
  static std::string Text(const tovan::AdsItemView& view) { return view.progressText->_text->text(); }

  std::unique_ptr<testkit::RootScene> scene;
  tovan::TovanAdsManager* ads = nullptr;
  testkit::ScriptedAds* network = nullptr;
};

TEST_F(AdsItemViews, TheWatchButtonFollowsVideoReadinessATenthOfASecondLate) {
  tovan::AdsItemView* view = AddView(kThreeVideos);
  RunFrames(1);
  EXPECT_TRUE(view->watchAdsButton->interactable());
  ads->videoAdsReady.SetValue(false);
  // The two waits bracket the delay: 0.05 s is short of the tenth of a second, and 0.15 s in total
  // is past it.
  RunFor(0.05f);
  EXPECT_TRUE(view->watchAdsButton->interactable()) << "not yet";
  RunFor(0.1f);
  EXPECT_FALSE(view->watchAdsButton->interactable());
  ads->videoAdsReady.SetValue(true);
  RunFor(0.05f);
  EXPECT_FALSE(view->watchAdsButton->interactable());
  RunFor(0.1f);
  EXPECT_TRUE(view->watchAdsButton->interactable());
}

TEST_F(AdsItemViews, AButtonLightsItsBadgeOnlyWithAVideoLoadedWhileTheItemKeyNeedsNone) {
  tovan::AdsItemView* view = AddView(kThreeVideos);
  auto* byButton = Child<tovan::NotifyChecker>(view, "ButtonBadge");
  byButton->adsRewardNotifies = {view};
  auto* byKey = Child<tovan::NotifyChecker>(view, "KeyBadge");
  byKey->adsItemKeys = {kThreeVideos};
  RunFrames(1);
  EXPECT_TRUE(byButton->HasNotify());
  EXPECT_TRUE(byKey->HasNotify());
  ads->videoAdsReady.SetValue(false);
  // No time runs between the change and this check, so the badge reads readiness directly and does
  // not wait for the button's delayed update.
  EXPECT_FALSE(byButton->HasNotify());
  EXPECT_TRUE(byKey->HasNotify());
  // HasNotify only answers the question. CheckNotify applies the answer by showing or hiding the
  // badge object.
  byButton->CheckNotify();
  EXPECT_FALSE(byButton->gameObject()->activeSelf());
}

TEST_F(AdsItemViews, ThreeVideosCountTowardTheRewardWithACoolDownOnRealTimeThenItIsClaimedAtOnce) {
  tovan::AdsItemView* view = AddView(kThreeVideos);
  RunFrames(1);
  EXPECT_EQ(Text(*view), "0/3");
  Watch(*view);
  EXPECT_EQ(Text(*view), "1/3");
  EXPECT_EQ(view->State(), AdsItemState::Wait);
  EXPECT_FALSE(view->watchAdsButton->interactable());
  bool placed = false;
  // Other videos may log the same event, so one event with the expected placement is enough.
  for (const auto& e : sdk::Analytics::EventsNamed("show_video")) {
    const sdk::Parameter* placement = e.Find("placement");
    placed = placed || (placement && *placement == sdk::Parameter::Text("placement", "Gold_0"));
  }
  EXPECT_TRUE(placed) << "the video is logged by its first product's kind and index";

  // The cool-down ends on the wall clock, so a stopped game does not hold it back.
  SetTimeScale(0.0f);
  // With the 0.2 s already spent in Watch this is about 29.2 s after the video, just inside the 30
  // s gap. The next 2.5 s carry it to about 31.7 s.
  RunFor(kGap - 1.0f);
  EXPECT_EQ(view->State(), AdsItemState::Wait);
  RunFor(2.5f);
  EXPECT_EQ(view->State(), AdsItemState::WatchAds);
  SetTimeScale(1.0f);
  RunFor(0.2f);
  EXPECT_TRUE(view->watchAdsButton->interactable());

  // The second video raises the count to 2. The wait outlasts the gap so that the third can be
  // watched, which brings the count to 3 and pays.
  Watch(*view);
  RunFor(kGap + 2.0f);
  Watch(*view);
  EXPECT_EQ(Player().gold.Value(), 50) << "the third video claims the reward";
  // Claiming starts the next round: the count returns to 0 and the claim is added to the day's
  // taken rewards.
  EXPECT_EQ(Counter(kThreeVideos), 0);
  EXPECT_EQ(Taken(kThreeVideos), 1);
  EXPECT_EQ(Text(*view), "0/3");
  EXPECT_EQ(view->adsCounterBindings[0]->sharedSetting.lastValue, 0);
}

TEST_F(AdsItemViews, ANetworkReportingOneVideoTwicePaysItOnce) {
  tovan::AdsItemView* view = AddView(kDailyStock);
  RunFrames(1);
  ASSERT_TRUE(view->watchAdsButton->Click());
  network->Reward();
  // The first report settles the pending video, so this one finds nothing to pay. Paying both
  // would give 4 gems.
  network->Reward();
  RunFor(0.5f);
  EXPECT_EQ(Player().gem.Value(), 2);
  EXPECT_EQ(Taken(kDailyStock), 1);
  EXPECT_TRUE(log().Contains("a rewarded video reported a reward with none pending"));
}

TEST_F(AdsItemViews, TheProgressTextsByType) {
  using P = tovan::ProgressType;
  struct Case {
    P type;
    const char* text;
  };
  // One of three videos watched and two of five daily rewards taken. So Progress gives 1/3,
  // RemainProgress 3 - 1 = 2 of 3, and StockProgress 5 - 2 = 3 of 5.
  tovan::BaseFrameworkView::DailyData().adsRewardCounter.Set(kThreeVideos, 1);
  tovan::BaseFrameworkView::DailyData().adsRewardTaken.Set(kThreeVideos, 2);
  tovan::AdsItemView* view = AddView(kThreeVideos);
  for (const Case& c : {Case{P::Progress, "1/3"}, Case{P::Remain, "2"}, Case{P::RemainProgress, "2/3"},
                        Case{P::StockProgress, "3/5"}}) {
    view->progressType = c.type;
    // Assigning the type does not redraw the text, so the state is refreshed explicitly for each
    // case.
    view->UpdateState();
    EXPECT_EQ(Text(*view), c.text) << engine::EnumName(c.type);
  }
}

TEST_F(AdsItemViews, AnItemWithoutASingleProductCountsNothingGrantsNothingAndLogs) {
  // No product and two products are both refused, since an item pays exactly one.
  for (int key : {kNoProduct, kTwoProducts}) {
    SCOPED_TRACE(key);
    tovan::AdsItemView* view = AddView(key);
    RunFrames(1);
    Watch(*view);
    // The claim is also called directly, so the refusal is checked without relying on a video to
    // lead to it.
    view->TakeReward();
    EXPECT_EQ(Counter(key), 0);
    EXPECT_EQ(Taken(key), 0);
    EXPECT_TRUE(log().Contains("has no single product to reward"));
  }
  EXPECT_EQ(Player().gold.Value(), 0);
  EXPECT_EQ(Player().gem.Value(), 0);
}

// Adds the wheel variant of the view to the same scene. It uses the daily stock item, whose base
// reward is 2 gems for one video.
class WheelViews : public AdsItemViews {
 protected:
  tovan::AdsItemView_WheelMultiple* AddWheel(float arrowAt) {
    tovan::AdsItemView_WheelMultiple* view = nullptr;
    {
      // This outer scope encloses the one in AddView, so the indicator, its ranges and the plain
      // button are also assigned before construction ends.
      engine::ConstructionScope construction;
      view = AddView<tovan::AdsItemView_WheelMultiple>(kDailyStock);
      view->indicator = Child<tovan::RxTweenScript_MultipleIndicator>(view, "Arrow");
      // Each entry is a multiple with the start and end of its range. The stretches from 0.3 to
      // 0.4 and from 0.6 to 0.7 belong to no range.
      view->indicator->data = {{2, 0.0f, 0.3f}, {3, 0.4f, 0.6f}, {5, 0.7f, 1.0f}};
      view->indicator->delay = 1000.0f;  // the arrow stays where the test puts it
      view->takeNotMultipleReward = Child<engine::ui::Button>(view, "Plain");
      view->multipleBindings = {Child<tovan::IndexBindingScript>(view, "Amount")};
    }
    // The arrow is placed after the scope has closed, and two frames then let the view pick up the
    // multiple under it.
    view->indicator->lastT = arrowAt;
    RunFrames(2);
    return view;
  }
};

TEST_F(WheelViews, AVideoPaysTheMultipleTheArrowPointsAtAndOutsideEveryRangeOne) {
  struct Case {
    float arrowAt;
    int shown;
    int gems;
  };
  // Both cases pay into the same player, so the expected balance accumulates: 6 gems, then 8.
  int total = 0;
  // At 0.5 the arrow is in the range of 3, so 2 gems become 6. At 0.35 it is between two ranges,
  // so the multiple is 1 and 2 gems are paid.
  for (const Case& c : {Case{0.5f, 6, 6}, Case{0.35f, 2, 2}}) {
    SCOPED_TRACE(c.arrowAt);
    // Clears the time of the last video, so the first case's 30 s cool-down does not block the
    // second.
    tovan::BaseFrameworkView::DailyData().adsTimeTick.Set(kDailyStock, 0);
    tovan::AdsItemView_WheelMultiple* view = AddWheel(c.arrowAt);
    EXPECT_EQ(view->multipleBindings[0]->sharedSetting.lastValue, c.shown);
    Watch(*view);
    total += c.gems;
    EXPECT_EQ(Player().gem.Value(), total);
    engine::Object::Destroy(view->gameObject());
    RunFrames(1);
  }
}

// At 0.9 the arrow points at 5, which would pay 10 gems. The 2 gems show that the plain button
// ignores the wheel.
TEST_F(WheelViews, ThePlainRewardComesOnceAFifthOfASecondAfterThePress) {
  tovan::AdsItemView_WheelMultiple* view = AddWheel(0.9f);
  ASSERT_TRUE(view->takeNotMultipleReward->Click());
  // The second press is accepted by the button but starts no second payment.
  ASSERT_TRUE(view->takeNotMultipleReward->Click());
  // The checks at 0.15 s and 0.25 s lie on either side of the 0.2 s delay.
  RunFor(0.15f);
  EXPECT_EQ(Player().gem.Value(), 0);
  RunFor(0.1f);
  EXPECT_EQ(Player().gem.Value(), 2) << "once, not multiplied";
  EXPECT_EQ(Taken(kDailyStock), 1);
  EXPECT_EQ(network->videosShown, 0);
}

}  // namespace
}  // namespace buttontest
