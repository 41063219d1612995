// The view bases: registration once, the kernel-loaded step once (at once, on the announcement, or driven by
// another view), the disposer ending a view's subscriptions, the event-checking view, the record lookups by name,
// subscription rewards and the board arranger.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/core/TovanKernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseBoardArranger.h"
#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/BaseFrameworkViewCheck.h"
#include "kernel/view/CheckRegisterView.h"
#include "kernel/view/FrameworkHandler.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace viewtest {

/// Counts its registrations and kernel-loaded steps; can run its creation step again.
class ProbeView : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(ProbeView, tovan::BaseFrameworkView)
  int registers = 0;
  // Counts calls to OnKernelLoaded itself, so a repeat shows up here even if the base class would
  // have ignored it.
  int kernelLoads = 0;
  // Lets a test repeat the creation step at will, to show that a second run neither registers nor
  // loads again.
  void RunCreationAgain() { Awake(); }

 protected:
  // Counts first and then hands on to the base, so the probe watches the step without replacing
  // it.
  void Register() override {
    ++registers;
    BaseFrameworkView::Register();
  }
  void OnKernelLoaded() override {
    ++kernelLoads;
    BaseFrameworkView::OnKernelLoaded();
  }
};

// Counts Check calls, and Focus feeds it the application's focus change by hand, so the tests need
// no real window event.
class CheckView : public tovan::BaseFrameworkViewCheck {
 public:
  TOVAN_TYPE(CheckView, tovan::BaseFrameworkViewCheck)
  int checks = 0;
  void Check() override { ++checks; }
  void Focus(bool focused) { OnApplicationFocus(focused); }
};

class ViewBases : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build();
  }
  // Builds an object carrying one view of type V. SetActive comes before AddComponent, so with
  // active false the view is added to an object that is already inactive and its creation step
  // does not run. With active true that step has run by the time the caller has the pointer.
  template <class V>
  V* Create(const char* name, bool active = true) {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(active);
    return object->AddComponent<V>();
  }
  // Advances the engine one step, after which the kernel must be ready. A failed ASSERT leaves
  // only this helper, not the test that called it, so the calling test goes on to its own checks.
  void LoadKernel() {
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }

  std::unique_ptr<testkit::RootScene> scene;
};

// Runs the same view through four orders of creation, driving and kernel readiness. Whatever the
// order, the totals at the end must be one registration and one kernel-loaded step.
TEST_F(ViewBases, LifeCycleRegistersAtCreationAndLoadsOnceWhateverDrivesIt) {
  enum class Drive { CreatedBeforeReady, CreatedAfterReady, CreationRunTwice, DrivenEarly };
  for (Drive drive :
       {Drive::CreatedBeforeReady, Drive::CreatedAfterReady, Drive::CreationRunTwice, Drive::DrivenEarly}) {
    SCOPED_TRACE(static_cast<int>(drive));
    // Only this case has a ready kernel before the view exists, so its load count is already 1
    // after creation while the other three still stand at 0.
    if (drive == Drive::CreatedAfterReady) LoadKernel();
    ProbeView* view = Create<ProbeView>("Probe");
    EXPECT_EQ(view->registers, 1) << "registered within its creation call";
    EXPECT_EQ(view->kernelLoads, drive == Drive::CreatedAfterReady ? 1 : 0);
    // This second creation step comes before the announcement, so it would show a view that waits
    // for the kernel twice: the count after LoadKernel would then be 2.
    if (drive == Drive::CreationRunTwice) view->RunCreationAgain();
    if (drive == Drive::DrivenEarly) {
      // The view is told to load while the kernel is not ready yet, and it obeys. The later
      // announcement in LoadKernel must then leave the count at 1.
      view->CheckKernelLoaded();
      EXPECT_EQ(view->kernelLoads, 1) << "driven before the announcement";
    }
    LoadKernel();
    RunFrames(2);
    // Repeats the creation step once more, now with the kernel ready and the view loaded, which
    // must change neither count.
    view->RunCreationAgain();
    EXPECT_EQ(view->registers, 1);
    EXPECT_EQ(view->kernelLoads, 1);
    EXPECT_TRUE(log().Problems().empty());
    // The scene goes before the relaunch and is built anew after it, so each pass starts with a
    // kernel that is not ready and no scene object is carried over from the pass before.
    scene.reset();
    Relaunch();
    scene = testkit::RootScene::Build();
  }
}

TEST_F(ViewBases, ADestroyedViewBeforeReadyNeverRunsItsKernelLoadedStep) {
  // Watch the destroyed view from outside: its step would bump this counter.
  static int loadsOfDestroyed;
  // A static keeps its value when the test is repeated in one process, so it is set back to zero
  // here.
  loadsOfDestroyed = 0;
  // A class local to a function can't use the function's automatic variables, which is why the
  // counter it bumps is static.
  class Watched : public tovan::BaseView {
   protected:
    void OnKernelLoaded() override { ++loadsOfDestroyed; }
  };
  Watched* view = Create<Watched>("Watched");
  // The view dies before the step that makes the kernel ready, so a wait that outlived it would
  // bump the counter during Step.
  engine::Object::DestroyImmediate(view->gameObject());
  Step();
  ASSERT_TRUE(tovan::Kernel::IsReady());
  EXPECT_EQ(loadsOfDestroyed, 0);
}

// The driver does for an inactive view what its own creation step would have done: it registers
// the view at once and runs the kernel-loaded step when the kernel is ready.
TEST_F(ViewBases, ACheckRegisterViewDrivesInactiveViewsThatGetNoCreationCall) {
  ProbeView* sleeper = Create<ProbeView>("Sleeper", false);
  EXPECT_EQ(sleeper->registers, 0) << "an inactive view gets no creation call";
  engine::GameObject* driverObject = nullptr;
  {
    // The lists have to be filled before the driver's creation step reads them. The scope holds
    // that step back until the block closes, which is why the sleeper is registered right after
    // it.
    engine::ConstructionScope scope;
    driverObject = engine::GameObject::Create("Driver");
    auto* driver = driverObject->AddComponent<tovan::CheckRegisterView>();
    driver->onRegisters = {sleeper};
    driver->onKernelLoaded = {sleeper};
  }
  EXPECT_EQ(sleeper->registers, 1);
  EXPECT_EQ(sleeper->kernelLoads, 0);
  LoadKernel();
  EXPECT_EQ(sleeper->kernelLoads, 1);
  // Activating the sleeper gives it the creation step it had missed. Both counts must stay at 1,
  // because the driver has already done that work.
  sleeper->gameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(sleeper->registers, 1);
  EXPECT_EQ(sleeper->kernelLoads, 1);
}

// Unlike the check-register view, the handler does nothing when its scope closes: the count is
// still 0 there and becomes 1 only with the next step, when the handler starts.
TEST_F(ViewBases, AFrameworkHandlerRegistersItsViewsAtItsStart) {
  ProbeView* sleeper = Create<ProbeView>("Sleeper", false);
  {
    engine::ConstructionScope scope;
    auto* handler = engine::GameObject::Create("Handler")->AddComponent<tovan::FrameworkHandler>();
    handler->checkRegisterOnStart = {sleeper};
  }
  EXPECT_EQ(sleeper->registers, 0);
  Step();
  EXPECT_EQ(sleeper->registers, 1);
}

// The view's disposer keeps the subscription, so the returned handle can be dropped. The first
// event is heard and the one after the destruction is not, which leaves heard at 1.
TEST_F(ViewBases, TheDisposerEndsTheViewsSubscriptionsAndRefusesNewOnesOnceDestroyed) {
  ProbeView* view = Create<ProbeView>("Probe");
  int heard = 0;
  std::ignore = tovan::DisposeWith(tovan::SubjectController::CheckWin().Subscribe([&](bool) { ++heard; }), *view);
  tovan::SubjectController::CheckWin().OnNext(true);
  engine::Object::Destroy(view->gameObject());
  // The step lets the requested destruction go through before the second event is sent.
  Step();
  tovan::SubjectController::CheckWin().OnNext(true);
  EXPECT_EQ(heard, 1);
}

TEST_F(ViewBases, DisposeWithOnADisposedViewDisposesTheNewcomerAtOnceAndLogsIt) {
  ProbeView* view = Create<ProbeView>("Probe");
  view->Disposer().Dispose();
  int heard = 0;
  // Subscribe runs before DisposeWith, so the subscription is live for a moment. DisposeWith then
  // ends it because the view's disposer is already spent, and the event below reaches nobody.
  rx::Disposable late =
      tovan::DisposeWith(tovan::SubjectController::CheckWin().Subscribe([&](bool) { ++heard; }), *view);
  tovan::SubjectController::CheckWin().OnNext(true);
  EXPECT_TRUE(late.IsDisposed());
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"DisposeWith on ProbeView object is already disposed"}));
}

TEST_F(ViewBases, AnEventCheckingViewChecksOnItsEventsAndOnFocusWhenAsked) {
  CheckView* view = Create<CheckView>("Check");
  view->checkOns = {tovan::GameMainEvent::Win, tovan::GameMainEvent::Lose};
  LoadKernel();
  for (auto event : {tovan::GameMainEvent::StartGame, tovan::GameMainEvent::Win, tovan::GameMainEvent::Lose,
                     tovan::GameMainEvent::Pause}) {
    tovan::SubjectController::OnGameMainEvent().OnNext(event);
  }
  // Four events went out and two of them, Win and Lose, are in checkOns. The count runs from
  // creation, so it also shows that loading the kernel made no check of its own.
  EXPECT_EQ(view->checks, 2);
  view->Focus(true);
  EXPECT_EQ(view->checks, 2) << "focus checks only with checkOnFocus";
  view->checkOnFocus = true;
  // Losing focus makes no check even with the flag set; only the return of focus on the next line
  // takes the count from 2 to 3.
  view->Focus(false);
  view->Focus(true);
  EXPECT_EQ(view->checks, 3);
}

// Expected values are the addresses of the records' own properties, so the lookup has to return
// the live property and not a copy. A name the chosen record lacks gives null: gold is found in
// PlayerData but not in WaveData, so no other record is searched.
TEST_F(ViewBases, RecordPropertiesByNameComeFromTheChosenRecordsDeclaredFields) {
  struct Case {
    const char* name;
    tovan::ReactiveDataEnum record;
    rx::IntReactiveProperty* expected;
  };
  const Case cases[] = {
      {"gold", tovan::ReactiveDataEnum::PlayerData, &tovan::BaseFrameworkView::PlayerData().gold},
      {"combo", tovan::ReactiveDataEnum::SessionData, &tovan::BaseFrameworkView::SessionData().combo},
      {"currentScore", tovan::ReactiveDataEnum::WaveData, &tovan::BaseFrameworkView::WaveData().currentScore},
      {"gold", tovan::ReactiveDataEnum::WaveData, nullptr},
      {"openTimes", tovan::ReactiveDataEnum::PlayerData, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tovan::BaseFrameworkView::GetPropertyByName(c.name, c.record), c.expected) << c.name;
  }
  // A record value the lookup does not know throws, whereas an unknown name only returns null.
  EXPECT_THROW(tovan::BaseFrameworkView::GetPropertyByName("gold", static_cast<tovan::ReactiveDataEnum>(5)),
               std::out_of_range);
}

TEST_F(ViewBases, ASubscriptionRewardIsClaimedOnceADayAndAMissingItemMarksNothing) {
  tovan::SubscriptionItem vip;
  vip.key = 1;
  vip.rewards = {tovan::Product(tovan::Quantity::Gold, 50)};
  vip.log.placement = 3;
  // The reward is looked up among the shop's items by key, so the item's key 1 has to match the
  // key set in the player's subscriptions below.
  scene->shop->subscriptionItems = {vip};
  ProbeView* view = Create<ProbeView>("Probe");
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  player.subscription.Set(1, 30);
  std::vector<int> activated;
  rx::CompositeDisposable subscriptions;
  tovan::SubjectController::SubscriptionActivated()
      .Subscribe([&](int key) { activated.push_back(key); })
      .AddTo(subscriptions);
  // Read before the claim, so the check holds for whatever amount the player starts with.
  int gold = player.gold.Value();

  EXPECT_TRUE(view->IsSubscriptionReadyTake(1));
  tovan::TradeLog tradeLog;
  auto claimed = view->TakeSubscriptionReward(1, tradeLog);
  // Must stop the test here when the claim is empty, because reading the size through an empty
  // optional is undefined.
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(claimed->size(), 1u);
  EXPECT_EQ(player.gold.Value(), gold + 50);
  EXPECT_EQ(tradeLog.placement, 7);
  EXPECT_EQ(activated, (std::vector<int>{1}));
  // Claiming uses up today's reward but not the subscription: it stays active and is merely no
  // longer ready to take.
  EXPECT_TRUE(view->IsSubscriptionActive(1));
  EXPECT_FALSE(view->IsSubscriptionReadyTake(1));

  // No shop item has key 2. The claim must fail before it marks the day as taken or announces
  // anything, so activated still holds one entry.
  EXPECT_FALSE(view->TakeSubscriptionReward(2, tradeLog).has_value());
  EXPECT_FALSE(tovan::BaseFrameworkView::DailyData().subscriptionTake.Exist(2));
  EXPECT_EQ(activated.size(), 1u);
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"tovan : TakeSubscriptionReward: no subscription item of key 2"}));
}

TEST_F(ViewBases, TweenCommandsReachTheirCountersSubject) {
  ProbeView* view = Create<ProbeView>("Probe");
  std::vector<tovan::TweenCommand> coins;
  std::vector<tovan::TweenCommand> scores;
  rx::CompositeDisposable subscriptions;
  tovan::BaseFrameworkView::CoinTween().Subscribe([&](const auto& c) { coins.push_back(c); }).AddTo(subscriptions);
  tovan::BaseFrameworkView::ScoreTween().Subscribe([&](const auto& c) { scores.push_back(c); }).AddTo(subscriptions);
  view->TweenCoin(tovan::TextTweenType::Add, 5);
  view->TweenScore(tovan::TextTweenType::TweenTo, 90);
  // The gem command must appear in neither list, which shows that each counter has a subject of
  // its own.
  view->TweenGem(tovan::TextTweenType::Set, 1);
  EXPECT_EQ(coins, (std::vector<tovan::TweenCommand>{{tovan::TextTweenType::Add, 5}}));
  EXPECT_EQ(scores, (std::vector<tovan::TweenCommand>{{tovan::TextTweenType::TweenTo, 90}}));
  EXPECT_EQ(view->GetName(), "ProbeView");
  view->Rename();
  EXPECT_EQ(view->gameObject()->name(), "ProbeView");
}

// ---- Board arranger ----------------------------------------------------------------------------------------------

class Tile : public engine::Behaviour, public tovan::ISetPos {
 public:
  TOVAN_TYPE(Tile, engine::Behaviour)
  std::optional<tovan::Point> cell;
  // Notes the cell for the test and takes its place as on a grid of unit cells, shifted by the
  // arranger's centring offset.
  void SetPos(const tovan::PointParameter& point, engine::Vector3 centeredPoint) override {
    cell = tovan::Point(point.col, point.row);
    transform()->SetLocalPosition(point.GetPos(1.0f, 1.0f) + centeredPoint);
  }
};

using Arranger = tovan::BaseBoardArranger<Tile>;

struct Board {
  Arranger* arranger = nullptr;
  std::vector<Tile*> tiles;
};

// Nothing hands the tiles to the arranger directly. They are children of its transform, and their
// creation order is the order in which the tests expect them to be placed.
Board MakeBoard(int tiles, engine::Vector2 distance) {
  Board board;
  engine::ConstructionScope scope;
  board.arranger = engine::GameObject::Create("Board")->AddComponent<Arranger>();
  board.arranger->data.distance = distance;
  for (int i = 0; i < tiles; ++i) {
    board.tiles.push_back(engine::GameObject::Create("Tile", board.arranger->transform())->AddComponent<Tile>());
  }
  return board;
}

TEST_F(ViewBases, TheArrangerPlacesColumnByColumnAndHidesTheItemsBeyondTheBoard) {
  Board board = MakeBoard(6, engine::Vector2(1.0f, 1.0f));
  board.arranger->Arrange(engine::Vector2Int(2, 2));
  // Rows run fastest: on a 2 by 2 board tile 1 goes to column 0, row 1, and tile 2 starts column
  // 1. Tiles 4 and 5 have no cell left and are hidden.
  const tovan::Point expected[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(board.tiles[i]->gameObject()->activeSelf());
    ASSERT_TRUE(board.tiles[i]->cell.has_value());
    EXPECT_EQ(*board.tiles[i]->cell, expected[i]);
  }
  EXPECT_FALSE(board.tiles[4]->gameObject()->activeSelf());
  EXPECT_FALSE(board.tiles[5]->gameObject()->activeSelf());
  // The offset is half the span between the first and last cell, negated: -(2 - 1) * 1 / 2 = -0.5
  // on both axes.
  EXPECT_EQ(board.arranger->CenteredPoint, engine::Vector3(-0.5f, -0.5f, 0.0f));
}

TEST_F(ViewBases, TheArrangerFitsTheBoardBetweenItsMarkersAndKeepsScaleOneForAZeroCellDistance) {
  struct Case {
    engine::Vector2 distance;
    float scale;
  };
  // Doubling the horizontal distance halves the scale from 2 to 1. A zero on the horizontal axis,
  // alone or on both, must leave the scale at 1.
  const Case cases[] = {{{1.0f, 1.0f}, 2.0f}, {{2.0f, 1.0f}, 1.0f}, {{0.0f, 1.0f}, 1.0f}, {{0.0f, 0.0f}, 1.0f}};
  for (const Case& c : cases) {
    Board board = MakeBoard(4, c.distance);
    auto* min = engine::GameObject::Create("Min")->transform();
    auto* max = engine::GameObject::Create("Max")->transform();
    max->SetPosition(engine::Vector3(6.0f, 8.0f, 0.0f));
    board.arranger->minPosScale = min;
    board.arranger->maxPosScale = max;
    board.arranger->Arrange(engine::Vector2Int(2, 2));
    engine::Vector3 scale = board.arranger->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale) << c.distance.x << "," << c.distance.y;
    // Dividing by a zero distance would give infinity or NaN, and this check catches either.
    EXPECT_TRUE(std::isfinite(scale.y));
  }
}

}  // namespace viewtest
