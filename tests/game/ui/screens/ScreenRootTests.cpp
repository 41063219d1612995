// The screen root and the screen base: set-up, resolving by key, type and name, the instant and the covered change
// with their bus events, the show handler's steps, the screen-view record, the top bar and the pick of something to
// show once start-up is over.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/animators/TweenDisplayScript.h"
#include "binding/sources/BaseChecker.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Analytics.h"
#include "tests/game/ui/screens/UiScene.h"
#include "tests/support/EngineFixture.h"

namespace uitest {
namespace {

using tovan::BaseScreen;
using tovan::ScreenEnum;

// Counts how often the screen's show reaches its dependencies. It also serves as the requested
// type in the lookup test.
class CountingScreenDependency : public tovan::BaseScreenDependency {
 public:
  TOVAN_TYPE(CountingScreenDependency, tovan::BaseScreenDependency)
  int shows = 0;
  void OnShow() override { ++shows; }
};
// Exists to be a strict subclass of CountingScreenDependency, the one kind of object
// ResolveDependency returns for that type.
class GameUi : public CountingScreenDependency {
 public:
  TOVAN_TYPE(GameUi, CountingScreenDependency)
};

// Answers with a plain field, so any difference between that field and what a toggle receives
// comes from the checker base, as with reverse.
class FixedChecker : public tovan::BaseChecker {
 public:
  TOVAN_TYPE(FixedChecker, tovan::BaseChecker)
  bool value = true;
  bool GetCheck() override { return value; }
};

// Is ready at all times, so a popup that holds it qualifies when a screen looks for something to
// show.
class ReadyDependency : public tovan::BasePopupDependency {
 public:
  TOVAN_TYPE(ReadyDependency, tovan::BasePopupDependency)
  void OnShow() override {}
  bool ReadyToShow() override { return true; }
};

}  // namespace

class Screens : public testkit::EngineFixture {
 protected:
  // Subscribes only after the step that makes the kernel ready, so the events list starts with
  // what the test itself does. Changes to the scene belong in configure, which is handed to the
  // scene build and so comes before that step.
  void Build(const std::function<void(testkit::RootScene&, UiScene&)>& configure = {}) {
    ui = UiScene::Build(configure);
    root = ui->screenRoot();
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
    // Both subjects write into one list with a prefix each, which is what lets the tests check the
    // order of closing and showing across the two.
    subscriptions.Add(tovan::SubjectController::ScreenClosed().AsObservable().Subscribe(
        [this](const engine::Ref<BaseScreen>& s) { events.push_back("closed " + s->name()); }));
    subscriptions.Add(tovan::SubjectController::ScreenShowed().AsObservable().Subscribe(
        [this](const engine::Ref<BaseScreen>& s) { events.push_back("showed " + s->name()); }));
  }
  // Counts the posted records that carry this screen name. A record without the parameter is
  // passed over, while a parameter that holds something other than a string would make std::get
  // throw.
  int ScreenViews(const std::string& name) {
    int count = 0;
    for (const auto& e : sdk::Analytics::EventsNamed("screen_view")) {
      const sdk::Parameter* p = e.Find("screen_name");
      if (p && std::get<std::string>(p->value) == name) ++count;
    }
    return count;
  }

  std::unique_ptr<UiScene> ui;
  tovan::ScreenRoot* root = nullptr;
  std::vector<std::string> events;
  rx::CompositeDisposable subscriptions;
};

TEST_F(Screens, SetupRegistersEveryScreenHiddenAndResolvesThemByKeyTypeAndName) {
  Build();
  // A registered screen is inactive and has no parent until it is shown, and it returns to that
  // state when another screen replaces it.
  EXPECT_FALSE(ui->home->gameObject()->activeSelf());
  EXPECT_EQ(ui->home->transform()->parent(), nullptr);
  EXPECT_EQ(root->Resolve(ScreenEnum::Home), ui->home);
  EXPECT_EQ(root->Resolve(ScreenEnum::PlayScreen), ui->play);
  EXPECT_EQ(root->Resolve(ScreenEnum::ShopScreen), ui->shop);
  EXPECT_EQ(root->Resolve(ScreenEnum::LevelSelect), ui->levelSelect);
  EXPECT_EQ(root->Resolve(ScreenEnum::Loading), nullptr) << "no loading screen in this scene";
  EXPECT_EQ(root->Resolve<tovan::PlayScreen>(), ui->play);
  EXPECT_EQ(root->Resolve("ShopScreen"), ui->shop);
  EXPECT_EQ(root->Resolve("Nothing"), nullptr);
  EXPECT_EQ(root->CurrentScreen(), nullptr);
}

TEST_F(Screens, KeysThatNameNoScreenAreRaisedAndShowNothing) {
  Build();
  // The casts give values that have no screen behind them: one below zero, 5, and one far above.
  // The key is streamed so that a failure tells which of them it was.
  for (int key : {-1, 5, 99})
    EXPECT_THROW(root->ShowScreen(static_cast<ScreenEnum>(key), false), std::out_of_range) << key;
  EXPECT_EQ(root->CurrentScreen(), nullptr);
}

TEST_F(Screens, InstantShowClosesTheOldScreenThenShowsTheNewOneOverTheRoot) {
  Build();
  root->ShowScreen(ScreenEnum::Home, false);
  root->ShowScreen(ScreenEnum::PlayScreen, false);
  // The old screen is closed before the new one is announced, so a listener never hears of two
  // shown screens at once.
  EXPECT_EQ(events, (std::vector<std::string>{"showed Home", "closed Home", "showed Play"}));
  EXPECT_EQ(root->CurrentScreen(), ui->play);
  EXPECT_TRUE(ui->play->gameObject()->activeSelf());
  EXPECT_EQ(root->transform()->GetChild(0), ui->play->transform()) << "placed as the root's first child";
  EXPECT_FALSE(ui->home->gameObject()->activeSelf());
  EXPECT_EQ(ui->home->transform()->parent(), nullptr);
  EXPECT_TRUE(root->isPlayScreen);
  root->Show<tovan::ShopScreen>(false);
  EXPECT_FALSE(root->isPlayScreen) << "the shop screen shares the play screen's level start but is not one";
}

TEST_F(Screens, ShowingTheCurrentScreenAgainInstantlyHidesAndShowsItAgainCoveredDoesNothing) {
  Build();
  root->Show(ui->home, false);
  root->Show(ui->home, false);
  EXPECT_EQ(ui->home->ShowTimes(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"showed Home", "closed Home", "showed Home"}));
  // The instant form runs the full close and show even for the current screen, while the covered
  // form is dropped and leaves the count at 2. Code that wants to refresh the screen on display
  // has to use the instant form.
  root->Show(ui->home, true);
  EXPECT_EQ(ui->home->ShowTimes(), 2);
}

TEST_F(Screens, TheShowHandlerResetsTimeRefreshesBadgesTellsItsPartsAndPostsItsAnalytics) {
  CountingScreenDependency* dependency = nullptr;
  RecordingToggle* onActive = nullptr;
  FixedChecker* checker = nullptr;
  RecordingToggle* checked = nullptr;
  // The parts are created under the home screen and entered in its lists while the scene is being
  // built, before the kernel is ready. Being a child is not enough: the screen reaches them
  // through these lists.
  Build([&](testkit::RootScene&, UiScene& u) {
    dependency = engine::GameObject::Create("Dep", u.home->transform())->AddComponent<CountingScreenDependency>();
    onActive = engine::GameObject::Create("OnActive", u.home->transform())->AddComponent<RecordingToggle>();
    checker = engine::GameObject::Create("Checker", u.home->transform())->AddComponent<FixedChecker>();
    checked = engine::GameObject::Create("Checked", u.home->transform())->AddComponent<RecordingToggle>();
    // The checker answers true and reverse turns that into false, so the single false the toggle
    // receives proves both that the check ran and that the reversal was applied.
    checker->toggles = {checked};
    checker->reverse = true;
    u.home->dependencies = {dependency};
    u.home->onActives = {onActive};
    u.home->checkers = {checker};
    u.home->screenName = "home_screen";
  });
  RunFor(1.5f);  // the analytics service is initialised
  // Subscribed after the wait and just before the show, so both lists hold what this one show
  // posts and can be compared whole.
  std::vector<tovan::NotifyEnum> notified;
  std::vector<bool> userProperty;
  subscriptions.Add(tovan::SubjectController::NotifyEvent().AsObservable().Subscribe(
      [&notified](tovan::NotifyEnum n) { notified.push_back(n); }));
  subscriptions.Add(tovan::SubjectController::UpdateUserProperty().AsObservable().Subscribe(
      [&userProperty](bool b) { userProperty.push_back(b); }));
  // Time is stopped on purpose, because the reset to 1 by the show could not be seen from a
  // running clock.
  SetTimeScale(0.0f);

  root->Show(ui->home, false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(ui->home->ShowTimes(), 1);
  EXPECT_EQ(onActive->values, (std::vector<bool>{false, true})) << "hidden at registration, shown now";
  EXPECT_EQ(checked->values, (std::vector<bool>{false})) << "the checker ran, reversed";
  EXPECT_EQ(dependency->shows, 1);
  EXPECT_EQ(notified, (std::vector<tovan::NotifyEnum>{tovan::NotifyEnum::All}));
  EXPECT_EQ(userProperty, (std::vector<bool>{true}));
  auto shows = sdk::Analytics::EventsNamed("admob_show_screen");
  ASSERT_EQ(shows.size(), 1u);
  // The trailing spaces are part of the parameter names. The lookups below need the same spelling,
  // since Find would not match a trimmed name.
  EXPECT_EQ(shows[0].Names(), (std::vector<std::string>{"flow_seq ", "ad_placement "}));
  EXPECT_EQ(std::get<std::string>(shows[0].Find("flow_seq ")->value), "6");
  EXPECT_EQ(std::get<std::string>(shows[0].Find("ad_placement ")->value), "home_screen");

  root->Show(ui->play, false);
  EXPECT_EQ(onActive->values.back(), false) << "hidden with the screen";
}

TEST_F(Screens, ScreenAnalyticsAreDroppedBeforeTheAnalyticsServiceIsInitialised) {
  Build();
  root->Show(ui->home, false);
  // This run comes after the show and is long enough to bring the analytics service up, so a
  // queued event would have appeared by the check below. The show of the play screen then proves
  // that posting works from here on.
  RunFor(1.5f);
  EXPECT_TRUE(sdk::Analytics::EventsNamed("admob_show_screen").empty()) << "dropped, not queued";
  root->Show(ui->play, false);
  EXPECT_EQ(sdk::Analytics::EventsNamed("admob_show_screen").size(), 1u);
}

TEST_F(Screens, TheScreenViewRecordIsPostedOncePerChangeOfTheTopmostName) {
  PopupA* quiet = nullptr;
  PopupB* named = nullptr;
  Build([&](testkit::RootScene& s, UiScene&) {
    quiet = UiScene::AddPopup<PopupA>(s, "Quiet");
    quiet->skipLog = true;
    named = UiScene::AddPopup<PopupB>(s, "Named");
  });
  RunFor(3.0f);  // records are sent once the remote configuration has been fetched
  // The last posted name decides. The first show posts homescreen and the second posts nothing.
  // Quiet leaves the name as it was, Named changes it to popupb, and closing Named brings
  // homescreen back as a second record, because the name before it was popupb.
  root->Show(ui->home, false);
  root->Show(ui->home, false);
  EXPECT_EQ(ScreenViews("homescreen"), 1) << "the same name twice is posted once";
  ui->popups()->ShowPopup(quiet, 0);
  EXPECT_EQ(sdk::Analytics::EventsNamed("screen_view").size(), 1u) << "a skipLog popup leaves the screen's name";
  ui->popups()->ShowPopupNext(named);
  // The record carries the popup's type in lower case, not its object name: the PopupB created as
  // Named is posted as popupb.
  EXPECT_EQ(ScreenViews("popupb"), 1);
  named->Close();
  Step();
  EXPECT_EQ(ScreenViews("homescreen"), 2) << "back to the screen's name";
  EXPECT_EQ(log().Count("LogScreen homescreen"), 2);
}

TEST_F(Screens, AScreenChangeClosesPopupsAtOnceAndTheTopBarFollowsScreenOrPopup) {
  PopupA* popup = nullptr;
  Build([&](testkit::RootScene& s, UiScene& u) {
    popup = UiScene::AddPopup<PopupA>(s, "Popup");
    // The popup wants the bar and the home screen does not, so the state of the bar tells which of
    // the two was asked.
    popup->hasTopBar = true;
    u.shop->topBar = true;
  });
  root->Show(ui->home, false);
  EXPECT_FALSE(ui->topBar->Last());
  ui->popups()->ShowPopup(popup, 0);
  root->CheckTopBar();
  EXPECT_TRUE(ui->topBar->Last()) << "the topmost popup's wish";
  EXPECT_TRUE(root->AnyPopupOrDialogShow());
  // The shop wants the bar as the popup did, so the bar alone could not show that the popup is
  // gone. That is why the popup's own state is checked as well.
  root->Show(ui->shop, false);
  EXPECT_FALSE(ui->popups()->AnyPopupShow());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(ui->topBar->Last()) << "the shop screen's own wish";
  EXPECT_FALSE(root->AnyPopupOrDialogShow());
}

TEST_F(Screens, ResolveDependencyReturnsAStrictSubclassOnly) {
  Build();
  auto* exact = engine::GameObject::Create("Exact", ui->play->transform())->AddComponent<CountingScreenDependency>();
  auto* derived = engine::GameObject::Create("Derived", ui->play->transform())->AddComponent<GameUi>();
  // The lookup goes by this list and not by children: derived already sits under the play screen
  // but is not found until it is listed. An object of exactly the requested type does not match
  // either, so {exact} gives nullptr and {exact, derived} gives derived.
  ui->play->dependencies = {exact};
  EXPECT_EQ(ui->play->ResolveDependency<CountingScreenDependency>(), nullptr);
  ui->play->dependencies = {exact, derived};
  EXPECT_EQ(ui->play->ResolveDependency<CountingScreenDependency>(), derived);
}

TEST_F(Screens, BeforeStartUpIsOverAScreenPicksNothingAfterItThePreShowPopupComesFirst) {
  PopupA* preShow = nullptr;
  PopupPause* ready = nullptr;
  Build([&](testkit::RootScene& s, UiScene& u) {
    preShow = UiScene::AddPopup<PopupA>(s, "PreShow");
    ready = UiScene::AddPopup<PopupPause>(s, "Ready");
    ready->dependencies = {engine::GameObject::Create("Dep", ready->transform())->AddComponent<ReadyDependency>()};
    // The order matters: Shop has no popup in this scene and comes first, so Pause can only be
    // reached if the missing entry is skipped without ending the search.
    u.home->checkShowPopups = {tovan::InScreenPopupEnum::Shop, tovan::InScreenPopupEnum::Pause};
  });
  ASSERT_FALSE(BaseScreen::IsInitialized());
  root->Show(ui->home, false);
  EXPECT_FALSE(ui->popups()->AnyPopupShow());

  // The flag is static and is normally raised at the end of loading. There is no loading screen in
  // this scene, so the test raises it by hand.
  BaseScreen::SetIsInitialized(true);
  root->Show(ui->play, false);
  // The popup is named by its type, PopupA, although the object is called PreShow. The next show
  // of home uses the setting up, and PreShowPopup is nullptr afterwards.
  ui->home->SetPreShowPopup("PopupA");  // as a screen-change button does on its target
  root->Show(ui->home, false);
  EXPECT_EQ(ui->popups()->GetCurrentPopup(), preShow) << "only the pre-show popup";
  EXPECT_EQ(ui->home->PreShowPopup(), nullptr);

  // Going to the play screen closes the pre-show popup. With no pre-show popup set any more, the
  // next show of home falls through to its checkShowPopups list.
  root->Show(ui->play, false);
  root->Show(ui->home, false);
  EXPECT_EQ(ui->popups()->GetCurrentPopup(), ready) << "the first ready popup; an unregistered number is skipped";
}

TEST_F(Screens, ThePlayScreenAsksTheGameToGetReadyAndTheLevelStartPushesTheLevel) {
  RecordingToggle* onReady = nullptr;
  Build([&](testkit::RootScene&, UiScene& u) {
    onReady = engine::GameObject::Create("Ready", u.play->transform())->AddComponent<RecordingToggle>();
    u.play->onReady = onReady;
    u.play->prepareGameOnShow = true;
  });
  std::vector<tovan::GameActionEvent> commands;
  subscriptions.Add(tovan::SubjectController::GameActionEvent().AsObservable().Subscribe(
      [&commands](tovan::GameActionEvent e) { commands.push_back(e); }));
  // No Show call is needed: SetupStartLevel brings the play screen up itself. With
  // prepareGameOnShow set, this posts exactly one command, and the subscription has to be in place
  // before the call to catch it.
  ui->play->SetupStartLevel(3);
  EXPECT_EQ(root->CurrentScreen(), ui->play);
  EXPECT_EQ(commands, (std::vector<tovan::GameActionEvent>{tovan::GameActionEvent::PrepareToReadyToPlay}));
  EXPECT_TRUE(onReady->Last());
}

TEST_F(Screens, ThePlayAndShopCountersFollowTheirOwnCounterCommands) {
  tovan::TweenDisplayText* coins = nullptr;
  tovan::TweenDisplayText* gems = nullptr;
  Build([&](testkit::RootScene&, UiScene& u) {
    coins = engine::GameObject::Create("Coins", u.play->transform())->AddComponent<tovan::TweenDisplayText>();
    gems = engine::GameObject::Create("Gems", u.shop->transform())->AddComponent<tovan::TweenDisplayText>();
    u.play->tweenCoin = coins;
    u.shop->tweenGem = gems;
  });
  // A screen registers when first shown; the hidden play screen keeps counting after.
  root->Show(ui->play, false);
  root->Show(ui->shop, false);
  struct Case {
    rx::Subject<tovan::TweenCommand>& commands;
    tovan::TweenCommand command;
    int coins;
    int gems;
  };
  using tovan::BaseFrameworkView;
  using tovan::TextTweenType;
  // The cases build on each other and the expected numbers are running totals. Set 120 gives 120
  // coins and 0 gems, Set 9 gives 120 and 9, the score changes neither, and Add 30 gives 150 and
  // 9. Moving a case means working out the ones after it again.
  for (const Case& c : {Case{BaseFrameworkView::CoinTween(), {TextTweenType::Set, 120}, 120, 0},
                        Case{BaseFrameworkView::GemTween(), {TextTweenType::Set, 9}, 120, 9},
                        // The score has no counter on either screen: nothing moves.
                        Case{BaseFrameworkView::ScoreTween(), {TextTweenType::Set, 77}, 120, 9},
                        Case{BaseFrameworkView::CoinTween(), {TextTweenType::Add, 30}, 150, 9}}) {
    c.commands.OnNext(c.command);
    RunFor(1.0f);
    EXPECT_EQ(coins->TrueValue(), c.coins);
    EXPECT_EQ(gems->TrueValue(), c.gems);
  }
}

// ---- Covered changes -----------------------------------------------------------------------------------------------

class CoveredScreens : public Screens {
 protected:
  // Home is shown first because a covered change needs a screen to leave; with no current screen
  // the cover is skipped. Clearing the events afterwards leaves each test with its own changes
  // alone. The cover takes 0.25 s in and 0.25 s out.
  void SetUp() override {
    Screens::SetUp();
    Build([this](testkit::RootScene& s, UiScene&) {
      cover = TimedAnimator::Create("Cover", s.screenRoot->transform(), 0.25f);
      s.screenRoot->screenTransition = cover;
    });
    root->Show(ui->home, false);
    events.clear();
  }
  TimedAnimator* cover = nullptr;
};

TEST_F(CoveredScreens, TheChangeHappensUnderTheCoverWithInputOffAndTheTargetCurrentAtOnce) {
  EXPECT_EQ(root->Show(ui->play, true), ui->play);
  EXPECT_EQ(root->CurrentScreen(), ui->play) << "current before the change shows";
  EXPECT_TRUE(root->IsInTransition());
  EXPECT_FALSE(ui->events->enabled());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(ui->home->gameObject()->activeSelf()) << "the old screen is still on display";

  // At 0.3 s the cover's 0.25 s In is over and the screens have been switched, while its Out runs
  // until about 0.5 s. The second 0.3 s brings the total to 0.6 s, past that end, and only then
  // does input come back.
  RunFor(0.3f);
  EXPECT_EQ(events, (std::vector<std::string>{"closed Home", "showed Play"}));
  EXPECT_TRUE(ui->play->gameObject()->activeSelf());
  EXPECT_FALSE(ui->home->gameObject()->activeSelf());
  EXPECT_TRUE(root->isPlayScreen);
  EXPECT_EQ(cover->outs, 1);
  EXPECT_TRUE(root->IsInTransition()) << "until the cover's Out ends";

  RunFor(0.3f);
  EXPECT_FALSE(root->IsInTransition());
  EXPECT_TRUE(ui->events->enabled());
  EXPECT_EQ(cover->ins, 1);
}

TEST_F(CoveredScreens, AShowAskedBeforeTheSwitchWaitsForItSoDisplayAndCurrentScreenAgree) {
  root->Show(ui->play, true);
  // Show returns the screen that will come, not the one on display: it gives shop while
  // CurrentScreen is still play. Callers must not take the return value as proof that the change
  // has happened.
  EXPECT_EQ(root->Show(ui->shop, false), ui->shop);
  EXPECT_EQ(root->CurrentScreen(), ui->play) << "not yet: it follows the running change";
  RunFor(0.3f);
  // The waiting request does not replace the running one. The play screen is shown and closed in
  // full before the shop appears, so listeners get both changes.
  EXPECT_EQ(events, (std::vector<std::string>{"closed Home", "showed Play", "closed Play", "showed Shop"}));
  EXPECT_EQ(root->CurrentScreen(), ui->shop);
  EXPECT_TRUE(ui->shop->gameObject()->activeSelf());
  EXPECT_FALSE(ui->play->gameObject()->activeSelf());
  // Runs past the end of the cover's Out, the last point at which the first change could still put
  // the play screen back.
  RunFor(0.5f);
  EXPECT_EQ(root->CurrentScreen(), ui->shop);
  EXPECT_TRUE(ui->shop->gameObject()->activeSelf()) << "nothing switches back afterwards";
  EXPECT_EQ(cover->ins, 1) << "one cover for both";
}

TEST_F(CoveredScreens, ASecondCoveredShowDuringTheOutIsNotCoveredAndTheFirstShowIsNeverCovered) {
  root->Show(ui->play, true);
  RunFor(0.3f);
  ASSERT_TRUE(root->IsInTransition());
  // The switch to play is done and the cover is on its way out. A request in this phase neither
  // waits, as one made before the switch would, nor starts the cover again.
  root->Show(ui->shop, true);
  EXPECT_EQ(root->CurrentScreen(), ui->shop);
  EXPECT_EQ(events.back(), "showed Shop") << "shown at once";
  EXPECT_EQ(cover->ins, 1);
}

TEST_F(Screens, ACoveredShowWithNoCurrentScreenShowsAtOnceWithInputOn) {
  TimedAnimator* cover = nullptr;
  Build([&cover](testkit::RootScene& s, UiScene&) {
    cover = TimedAnimator::Create("Cover", s.screenRoot->transform());
    s.screenRoot->screenTransition = cover;
  });
  // There is no old screen to hide, so the request for a transition is ignored. The cover's In
  // count of 0 shows that it was never started, and input is not taken away.
  root->Show(ui->home, true);
  EXPECT_EQ(events, (std::vector<std::string>{"showed Home"}));
  EXPECT_TRUE(ui->events->enabled());
  EXPECT_FALSE(root->IsInTransition());
  EXPECT_EQ(cover->ins, 0);
}

TEST_F(Screens, ShowPlaysTheInAnimatorsAndSendsThePopupDisplayOut) {
  TimedAnimator* in = nullptr;
  TimedAnimator* popupDisplay = nullptr;
  Build([&](testkit::RootScene&, UiScene& u) {
    in = TimedAnimator::Create("In", u.home->transform());
    popupDisplay = TimedAnimator::Create("PopupDisplay", u.home->transform());
    u.home->anims = {in};
    u.home->popupDisplayAnims = {popupDisplay};
  });
  root->Show(ui->home, false);
  // The animator counters are read a frame after the show, here and after each request below.
  Step();
  EXPECT_EQ(in->ins, 1);
  EXPECT_EQ(popupDisplay->outs, 1);
  root->Show(ui->home, false);
  Step();
  EXPECT_EQ(in->ins, 2) << "a re-show replays the In";
  // The popup display animators run against the screen: Out when the screen is shown, In when a
  // popup opens. Calling OnPopupShow directly tests that second half without needing a popup.
  ui->home->OnPopupShow();
  Step();
  EXPECT_EQ(popupDisplay->ins, 1);
}

}  // namespace uitest
