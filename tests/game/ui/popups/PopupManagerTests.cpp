// The popup manager and the popup base: levels, the next level, the last popup and its reopen, the duplicate guard,
// the animated and the instant close-all, the time stop, the music pause, the ad-flow events, a double tap on a close
// and the numbers from data that name no popup or level.
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/audio/AudioManager.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/Analytics.h"
#include "services/analytics/VorelLogs.h"
#include "tests/game/ui/screens/UiScene.h"
#include "tests/support/EngineFixture.h"
#include "ui/buttons/BaseAdsRewardButton.h"
#include "ui/dialogs/ShowPopupItem.h"
#include "ui/popups/PopupRateUs.h"

namespace uitest {
namespace {

using tovan::BasePopup;
using tovan::InScreenPopupEnum;
using tovan::WhenPopupClose;

/// An add-on that counts the shows of its popup and may ask for it.
class CountingDependency : public tovan::BasePopupDependency {
 public:
  TOVAN_TYPE(CountingDependency, tovan::BasePopupDependency)
  int shows = 0;
  bool ready = false;
  // A second show of a popup that is already current adds to this as well, which is how the
  // re-show test sees the handler run again.
  void OnShow() override { ++shows; }
  bool ReadyToShow() override { return ready; }
};
// Adds nothing to its base. It exists so that a lookup by the base class has a subclass it could
// wrongly accept.
class DerivedDependency : public CountingDependency {
 public:
  TOVAN_TYPE(DerivedDependency, CountingDependency)
};

/// An ad button with a fixed placement name.
class PlacementButton : public tovan::BaseAdsRewardButton {
 public:
  TOVAN_TYPE(PlacementButton, tovan::BaseAdsRewardButton)
  const tovan::TradeLogAds& AdsLog() const override { return _log; }
  // The same text comes back as the ad_placement value in the ad-flow tests.
  std::string GetPlacementName() const override { return "shop_video"; }

 private:
  // AdsLog returns a reference to this member, so the reference is good only as long as the button
  // lives.
  tovan::TradeLogAds _log;
};

}  // namespace

// The scene is built by Build and not by SetUp, so that a test or a derived fixture can add to it
// first. After that every show, close and change the manager publishes is kept in events and
// changes, and the tests compare whole sequences.
class Popups : public testkit::EngineFixture {
 protected:
  // The optional callback runs inside the scene's construction, after the three popups exist, and
  // can therefore configure them or add more. The default is an empty function, which must be
  // tested before the call because calling it would throw.
  void Build(const std::function<void(testkit::RootScene&, UiScene&)>& configure = {}) {
    ui = UiScene::Build([this, &configure](testkit::RootScene& s, UiScene& u) {
      a = UiScene::AddPopup<PopupA>(s, "A");
      b = UiScene::AddPopup<PopupB>(s, "B");
      pause = UiScene::AddPopup<PopupPause>(s, "Pause");
      if (configure) configure(s, u);
    });
    manager = ui->popups();
    Step();
    // A failed ASSERT leaves only Build. A test that called Build itself runs on, without the
    // subscriptions below.
    ASSERT_TRUE(tovan::Kernel::IsReady());
    // Subscribing comes after the start-up, so the lists hold only what the test itself causes.
    subscriptions.Add(tovan::SubjectController::OnPopupShowed().AsObservable().Subscribe(
        [this](const engine::Ref<BasePopup>& p) { events.push_back("showed " + p->name()); }));
    subscriptions.Add(tovan::SubjectController::OnPopupClosed().AsObservable().Subscribe(
        [this](const engine::Ref<BasePopup>& p) { events.push_back("closed " + p->name()); }));
    subscriptions.Add(tovan::SubjectController::PopupChanged().AsObservable().Subscribe(
        [this](bool any) { changes.push_back(any); }));
  }
  /// Past the duplicate guard's second.
  void PastGuard() { RunFor(1.1f); }

  // Owns the scene that the pointers below lead into.
  std::unique_ptr<UiScene> ui;
  tovan::PopupManager* manager = nullptr;
  PopupA* a = nullptr;
  PopupB* b = nullptr;
  PopupPause* pause = nullptr;
  // Shows and closes go into one list, which makes their order relative to each other testable.
  std::vector<std::string> events;
  std::vector<bool> changes;
  // Declared last and so destroyed first, while the lists its callbacks write to still exist.
  rx::CompositeDisposable subscriptions;
};

TEST_F(Popups, RegistrationHidesEveryPopupAndResolvesByTypeNameAndNumber) {
  Build();
  // The three popups were registered during Build; none has been shown yet.
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->transform()->parent(), nullptr) << "detached from the manager";
  // The same registry answers to three keys: the C++ type, the type's name as text, and the enum
  // number. The object's name ("A", "B") is not one of them.
  EXPECT_EQ(manager->Resolve<PopupA>(), a);
  EXPECT_EQ(manager->Resolve("PopupB"), b);
  EXPECT_EQ(manager->GetPopup(InScreenPopupEnum::Pause), pause);
  EXPECT_EQ(manager->GetPopup(InScreenPopupEnum::Shop), nullptr) << "no shop popup in this scene";
  // Close is a command to the manager and has no popup behind it, so the lookup gives null as for
  // an absent popup.
  EXPECT_EQ(manager->GetPopup(InScreenPopupEnum::Close), nullptr);
  EXPECT_TRUE(manager->Exist(InScreenPopupEnum::Pause));
  EXPECT_EQ(a->Manager(), manager);
}

TEST_F(Popups, NumbersOutsideTheTableAreRaisedAndLevelsOutsideAreLoggedAndShowNothing) {
  Build();
  // The cast accepts the number unchecked; it is ShowPopup that rejects it, by throwing.
  for (int number : {25, 99})
    EXPECT_THROW(manager->ShowPopup(static_cast<InScreenPopupEnum>(number), 0), std::out_of_range) << number;
  // A bad level is milder than a bad number: the call logs, shows nothing and still returns the
  // popup. The return value therefore does not tell a caller that the popup is showing.
  EXPECT_EQ(manager->ShowPopup(a, 5), a);
  EXPECT_TRUE(log().Contains("tovan : no popup level 5"));
  EXPECT_FALSE(manager->AnyPopupShow());
  EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(Popups, ARegisteredShowPopupItemMakesEachOfItsButtonsPlayItsSoundAndShowItsPopup) {
  Build();
  tovan::ShowPopupItem item;
  item.soundClick = 3;
  item.popup = InScreenPopupEnum::Pause;
  for (const char* name : {"First", "Second"}) {
    item.showButtons.emplace_back(engine::GameObject::Create(name)->AddComponent<engine::ui::Button>());
  }
  // Registered after the list of buttons is filled, and once for all of them.
  item.Register(manager);
  for (const auto& button : item.showButtons) {
    // Cleared per button, so the expected single 3 belongs to this click alone.
    ui->root->controller->playedSounds.clear();
    button->Click();
    EXPECT_EQ(ui->root->controller->playedSounds, std::vector<int>{3}) << button->name();
    EXPECT_EQ(manager->levels[0].CurrentPopup(), pause) << button->name();
    // The popup has to be gone before the next button is tried, or the check could pass on the
    // earlier show. The wait after it keeps the second show of the same type from being refused as
    // a duplicate.
    manager->CloseAllPopUpInstant();
    PastGuard();
  }
}

TEST_F(Popups, ShowPlacesThePopupOnItsLevelWithItsBackdropAndAnnouncesItOnce) {
  Build();
  manager->ShowPopup(InScreenPopupEnum::Pause, 0);
  EXPECT_EQ(manager->levels[0].CurrentPopup(), pause);
  // A popup is moved, not copied: showing puts it under the level's container, and it had no
  // parent before.
  EXPECT_EQ(pause->transform()->parent(), manager->levels[0].container.Get());
  EXPECT_TRUE(pause->gameObject()->activeInHierarchy());
  EXPECT_TRUE(manager->AnyPopupShow());
  // Last() is the latest state the backdrop was given: on while the level has a popup, off after
  // the close.
  EXPECT_TRUE(ui->backdrops[0]->Last());
  EXPECT_EQ(events, (std::vector<std::string>{"showed Pause"}));
  // Exactly one entry, so the show publishes the change once.
  EXPECT_EQ(changes, (std::vector<bool>{true}));

  manager->ShowPopup(InScreenPopupEnum::Close, 0);  // Close: the topmost popup closes
  Step();
  EXPECT_EQ(manager->levels[0].CurrentPopup(), nullptr);
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_FALSE(ui->backdrops[0]->Last());
  EXPECT_FALSE(manager->AnyPopupShow());
  EXPECT_EQ(events, (std::vector<std::string>{"showed Pause", "closed Pause"}));
}

TEST_F(Popups, ShowPopupNextStacksOnLevelOneAndTheTopmostClosesFirst) {
  Build();
  // With nothing showing, the next level is 0; the second call finds that level taken and uses 1.
  manager->ShowPopupNext(a);
  manager->ShowPopupNext(b);
  EXPECT_EQ(manager->levels[0].CurrentPopup(), a);
  EXPECT_EQ(manager->levels[1].CurrentPopup(), b);
  EXPECT_EQ(manager->GetCurrentPopup(), b);
  EXPECT_EQ(manager->GetCurrentLevel(), 1);
  EXPECT_EQ(manager->LastPopup(), nullptr) << "nothing was pushed off a level";

  b->Close();
  Step();
  EXPECT_EQ(manager->GetCurrentPopup(), a) << "the level-0 popup stays beneath";
  EXPECT_TRUE(a->gameObject()->activeSelf());
  // Each level has its own blocker, and closing on level 1 turns off that one only.
  EXPECT_FALSE(ui->backdrops[1]->Last());
  EXPECT_TRUE(ui->backdrops[0]->Last());
}

TEST_F(Popups, APopupPushedOffItsLevelIsTheLastPopupAndReopensOnLevelZero) {
  Build();
  manager->ShowPopupNext(a);
  // Level 0 is given explicitly, so b takes a's place instead of stacking above it.
  manager->ShowPopup(b, 0);
  Step();
  EXPECT_EQ(manager->LastPopup(), a);
  EXPECT_EQ(manager->levels[0].CurrentPopup(), b);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // The new popup is announced before the old one reports its close, so a listener sees two popups
  // for a moment.
  EXPECT_EQ(events, (std::vector<std::string>{"showed A", "showed B", "closed A"}));
  EXPECT_TRUE(ui->backdrops[0]->Last()) << "a replacement keeps the level's blocker";

  // Reopening is a show like any other and falls under the duplicate guard; a was shown only a
  // frame ago.
  PastGuard();
  manager->ReopenLastPopup();
  Step();
  EXPECT_TRUE(log().Contains("ReopenLastPopup"));
  EXPECT_EQ(manager->levels[0].CurrentPopup(), a);
  // The reopen pushed b off in turn, so the two have changed places and another reopen would go
  // back to b.
  EXPECT_EQ(manager->LastPopup(), b);
}

TEST_F(Popups, ClosingWithOpenLastPopupReopensThePopupItReplaced) {
  Build();
  manager->ShowPopup(a, 0);
  // The wait counts for a, not for b: when b closes, a is shown again, and that must be more than
  // a second after its first show.
  PastGuard();
  // The policy is handed over with b's show and takes effect at b's close.
  manager->ShowPopup(b, 0, WhenPopupClose::OpenLastPopup);
  Step();
  b->Close();
  RunFrames(2);
  EXPECT_EQ(manager->levels[0].CurrentPopup(), a);
  EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(Popups, TheSameTypeIsRefusedWithinOneSecondOfUnscaledTimeAlsoAtTimeScaleZero) {
  Build();
  // Scaled time stands still from here on, so only a guard that runs on unscaled time can ever let
  // the popup through again.
  SetTimeScale(0.0f);
  manager->ShowPopup(a, 0);
  RunFor(0.9f);
  // Level 1 is asked for, not 0, so a refusal is visible: that level stays empty.
  EXPECT_EQ(manager->ShowPopup(a, 1), a) << "the popup is returned even when refused";
  EXPECT_EQ(manager->levels[1].CurrentPopup(), nullptr);
  EXPECT_EQ(log().Count("Duplicate invoke PopupA"), 1);
  // 0.9 + 0.2 = 1.1 s since the accepted show, but only 0.2 s since the refused one. The refused
  // attempt therefore does not restart the second.
  RunFor(0.2f);
  manager->ShowPopup(a, 1);
  EXPECT_EQ(manager->levels[1].CurrentPopup(), a) << "more than a second after the last accepted show";
}

TEST_F(Popups, ReShowingTheCurrentPopupRunsItsShowHandlerAgainWithoutAPlacement) {
  CountingDependency* dependency = nullptr;
  Build();
  dependency = engine::GameObject::Create("Dep", a->transform())->AddComponent<CountingDependency>();
  // The add-on joins after registration and is still called, with its parent popup known, on the
  // next show.
  a->dependencies = {dependency};
  manager->ShowPopup(a, 0);
  PastGuard();
  manager->ShowPopup(a, 0);
  EXPECT_EQ(dependency->shows, 2);
  EXPECT_EQ(dependency->ParentPopup(), a);
  // The second show ran the handler but did not list the popup twice.
  EXPECT_EQ(manager->OnShowingPopups().Count(), 1);
  EXPECT_EQ(manager->levels[0].CurrentPopup(), a);
}

TEST_F(Popups, ResolveDependencyFindsOnlyTheExactClassAndReadinessAsksEveryAddOn) {
  Build();
  // The match is on the exact class, so the two lookups below give different answers for the same
  // single add-on.
  auto* derived = engine::GameObject::Create("Derived", a->transform())->AddComponent<DerivedDependency>();
  a->dependencies = {derived};
  EXPECT_EQ(a->ResolveDependency<CountingDependency>(), nullptr) << "a subclass is not the class asked for";
  EXPECT_EQ(a->ResolveDependency<DerivedDependency>(), derived);
  // The popup takes its readiness from its add-on: false until the add-on's flag is set, and true
  // after it.
  EXPECT_FALSE(a->IsReadyToShow());
  derived->ready = true;
  EXPECT_TRUE(a->IsReadyToShow());
}

TEST_F(Popups, AnimatedCloseAllRunsEveryCloseHandlerAndCompletesWithTheLowestPopup) {
  Build();
  manager->ShowPopupNext(a);
  manager->ShowPopupNext(b);
  bool completed = false;
  // The third callback reports completion. The per-item callback is left empty because only the
  // end matters here.
  subscriptions.Add(manager->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {}, nullptr,
                                                                   [&completed] { completed = true; }));
  // No animator is attached in this fixture, so one frame is enough for both closes.
  Step();
  EXPECT_TRUE(completed);
  // The close runs from the top level down: b on level 1 goes before a on level 0.
  EXPECT_EQ(events, (std::vector<std::string>{"showed A", "showed B", "closed B", "closed A"}));
  EXPECT_FALSE(manager->AnyPopupShow());
  EXPECT_EQ(changes.back(), false);
  EXPECT_FALSE(ui->backdrops[0]->Last());
  EXPECT_FALSE(ui->backdrops[1]->Last());
  // A close-all leaves nothing to reopen, unlike a replacement.
  EXPECT_EQ(manager->LastPopup(), nullptr);
}

TEST_F(Popups, InstantCloseAllHidesEverythingWithoutCloseHandlersAndPublishesTheChange) {
  Build();
  manager->ShowPopupNext(a);
  manager->ShowPopupNext(b);
  // Drops the entries of the two shows, so the single false checked below comes from the
  // close-all.
  changes.clear();
  manager->CloseAllPopUpInstant();
  // Anything that relies on the closed event is not told by the instant variant; it has to listen
  // to PopupChanged.
  EXPECT_EQ(events, (std::vector<std::string>{"showed A", "showed B"})) << "no close handler runs";
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_FALSE(manager->AnyPopupShow());
  EXPECT_EQ(changes, (std::vector<bool>{false})) << "listeners learn that no popup shows";
  EXPECT_EQ(manager->OnShowingPopups().Count(), 0);
}

// ---- Time stop -----------------------------------------------------------------------------------------------------

struct TimeStopCase {
  const char* name;
  int level;
  bool paused;
  // Only zero is read as a value, meaning that time is stopped. Anything else means "left as it
  // was": the paused case has 1.0 here although its scale is 0.5.
  float whileShown;
};

class PopupTimeStop : public Popups, public ::testing::WithParamInterface<TimeStopCase> {};

TEST_P(PopupTimeStop, StopsTimeOnlyOnLevelZeroWhenNotPausedAndGivesItBackOnClose) {
  const TimeStopCase& c = GetParam();
  Build();
  a->stopTime.value = true;
  // This flag is reached through a static call and not through the fixture's scene.
  tovan::BaseView::Pause().SetValue(c.paused);
  // The paused case starts from 0.5, so a close that simply wrote 1 would be noticed.
  SetTimeScale(c.paused ? 0.5f : 1.0f);
  float before = engine::Time::timeScale();
  manager->ShowPopup(a, c.level);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.whileShown == 0.0f ? 0.0f : before);
  a->Close();
  Step();
  // The close gives back the scale found at the show, whether or not the popup changed it.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), before);
}

// Time stops only when both conditions hold: level 0 and not paused. The second and third rows
// each break one of them.
INSTANTIATE_TEST_SUITE_P(Cases, PopupTimeStop,
                         ::testing::Values(TimeStopCase{"LevelZero", 0, false, 0.0f},
                                           TimeStopCase{"LevelOne", 1, false, 1.0f},
                                           TimeStopCase{"Paused", 0, true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Popups, ATimeStopIsNeverLeftBehindByACloseAllOrAReplacement) {
  Build();
  a->stopTime.value = true;
  b->stopTime.value = true;

  manager->ShowPopup(a, 0);
  // Fatal, because the checks that follow mean nothing unless time was really stopped first.
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  manager->CloseAllPopUpInstant();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the instant close of a screen change";

  PastGuard();
  manager->ShowPopup(a, 0);
  subscriptions.Add(manager->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {}));
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the animated close-all";

  PastGuard();
  manager->ShowPopup(a, 0);
  // Neither a close nor a close-all: the object is just switched off, and the stop has to be
  // undone on that way out as well.
  a->Deactivate();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a popup hidden by other code";
  EXPECT_FALSE(a->StoppedTime());

  // No popup holds time at this point. If the close-all always wrote 1, the scale would jump from
  // 0.25 to 1.
  SetTimeScale(0.25f);
  manager->CloseAllPopUpInstant();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f) << "a popup that did not stop time leaves it alone";
}

struct ReplaceCase {
  const char* name;
  bool newStopsTime;
  // The scale after the replaced popup has finished closing: 0 if the new popup stops time too,
  // otherwise 1.
  float afterOldCloses;
};

class PopupTimeStopReplace : public Popups, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(PopupTimeStopReplace, ThePopupThatReplacesATimeStopperDecidesTheTimeScale) {
  const ReplaceCase& c = GetParam();
  Build();
  a->stopTime.value = true;
  b->stopTime.value = c.newStopsTime;
  manager->ShowPopup(a, 0);
  // No wait is needed between the two shows, because the guard looks at the type and these differ.
  manager->ShowPopup(b, 0);
  Step();
  ASSERT_FALSE(a->gameObject()->activeSelf()) << "the replaced popup has closed";
  // The risk is in the order: b is shown first and a's close comes after it. If a restored its
  // scale without regard to b, a stop made by b would be lost in the first case.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.afterOldCloses);
  b->Close();
  Step();
  // Both cases return to 1, so b did not remember the zero left by a as the scale to restore.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupTimeStopReplace,
                         ::testing::Values(ReplaceCase{"ByATimeStopper", true, 0.0f},
                                           ReplaceCase{"ByAPopupThatLetsTimeRun", false, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Popups, AFirstShowOnLevelOneAfterAShowOnLevelZeroDoesNotStopTime) {
  // The level is recorded before the show handler: the handler must see this show's level, not the previous one.
  Build();
  a->stopTime.value = true;
  // This show sets level 0 as the latest one used. b does not stop time itself, so a zero below
  // could only come from a.
  manager->ShowPopup(b, 0);
  manager->ShowPopup(a, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  a->Close();
  Step();
  PastGuard();
  // b is still on level 0; this empties the level before a is shown there.
  manager->CloseAllPopUpInstant();
  manager->ShowPopup(a, 0);
  // The same popup does stop time once its level is 0, which proves that the flag was active in
  // the first half.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  a->Close();
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// ---- Music ---------------------------------------------------------------------------------------------------------

class PopupMusic : public Popups {
 protected:
  // Runs the base SetUp and then Build with a callback, since the audio manager must have its clip
  // before the kernel starts.
  void SetUp() override {
    Popups::SetUp();
    Build([](testkit::RootScene& s, UiScene&) {
      // The entry's key 10 and the selected music 10 have to agree for a track to be found.
      s.audio->musicDictionary = {{10, std::make_shared<engine::AudioClip>("theme", 60.0f), 1.0f}};
      s.audio->music = 10;
    });
    a->pauseMusic = true;
    // Without music playing beforehand, the silence checked in the tests would say nothing about
    // the popup.
    ASSERT_TRUE(tovan::AudioManager::IsPlaying());
  }
};

TEST_F(PopupMusic, APauseMusicPopupPausesTheMusicAndItsCloseResumesIt) {
  manager->ShowPopup(a, 0);
  EXPECT_FALSE(tovan::AudioManager::IsPlaying());
  a->Close();
  // Checked without a Step: the music is back as soon as Close returns.
  EXPECT_TRUE(tovan::AudioManager::IsPlaying());
  EXPECT_TRUE(log().Contains("opened A"));
  EXPECT_TRUE(log().Contains("closed A"));
}

TEST_F(PopupMusic, ClosingAllPopupsInOneStepResumesTheMusic) {
  manager->ShowPopupNext(a);
  // b does not pause the music, so the pause in force belongs to a, which lies beneath it.
  manager->ShowPopupNext(b);
  manager->CloseAllPopUpInstant();
  EXPECT_TRUE(tovan::AudioManager::IsPlaying()) << "instant close-all";

  PastGuard();
  manager->ShowPopup(a, 0);
  ASSERT_FALSE(tovan::AudioManager::IsPlaying());
  subscriptions.Add(manager->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {}));
  // No frame passes between the subscription and this check, so the resume does not wait for a
  // later frame.
  EXPECT_TRUE(tovan::AudioManager::IsPlaying()) << "animated close-all";
  EXPECT_TRUE(log().Contains("numbers of popup: 0"));
}

// ---- Ad-flow events ------------------------------------------------------------------------------------------------

class PopupAdFlow : public Popups {
 protected:
  void SetUp() override {
    Popups::SetUp();
    Build();
    RunFor(1.5f);  // the analytics service is ready
    auto* button = engine::GameObject::Create("AdButton", a->transform())->AddComponent<PlacementButton>();
    // The button is the source of the placement name; the flag on the next line decides whether
    // anything is posted.
    a->adsToLog = button;
    a->log = true;
  }
  // Collects the two flow parameters from all events of the given name, in posting order, as name
  // and value pairs. An event that was never posted gives an empty list.
  std::vector<std::pair<std::string, std::string>> Parameters(const std::string& event) {
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& e : sdk::Analytics::EventsNamed(event)) {
      for (const auto& p : e.parameters) {
        // The blank at the end is part of the key. Comparing with the trimmed name would match
        // nothing, and the helper would return an empty list.
        if (p.name == "flow_seq " || p.name == "ad_placement ") {
          // std::get throws if the value is held as another type, so the sequence number has to be
          // stored as the text "7" and not as a number.
          seen.emplace_back(p.name, std::get<std::string>(p.value));
        }
      }
    }
    return seen;
  }
};

TEST_F(PopupAdFlow, ShowPostsTheEnterEventAndCloseTheCancelEventWithTheirBlankEndedKeys) {
  manager->ShowPopup(a, 0);
  EXPECT_EQ(Parameters("admob_enter_scene"),
            (std::vector<std::pair<std::string, std::string>>{{"flow_seq ", "7"}, {"ad_placement ", "shop_video"}}));
  // The cancel event belongs to a direct Close. The next test takes the button's path and expects
  // none.
  a->Close();
  EXPECT_EQ(Parameters("admob_cancel_watch"),
            (std::vector<std::pair<std::string, std::string>>{{"flow_seq ", "9"}, {"ad_placement ", "shop_video"}}));
}

TEST_F(PopupAdFlow, TheCloseButtonPathPostsNoCancelEventAndAPopupWithoutLogPostsNothing) {
  manager->ShowPopup(a, 0);
  // This closes the popup as well, as the empty current popup shows, but does not count as
  // cancelling the ad.
  a->HandlerCloseClick();
  Step();
  EXPECT_TRUE(sdk::Analytics::EventsNamed("admob_cancel_watch").empty());
  EXPECT_EQ(manager->GetCurrentPopup(), nullptr);

  a->log = false;
  PastGuard();
  manager->ShowPopup(a, 0);
  // The one event is from the first show, when the flag was still on; the second show added none.
  EXPECT_EQ(sdk::Analytics::EventsNamed("admob_enter_scene").size(), 1u);
}

TEST_F(Popups, TheCloseButtonOnThePlayScreenResumesTheGameInstead) {
  Build();
  std::vector<tovan::GameActionEvent> commands;
  subscriptions.Add(tovan::SubjectController::GameActionEvent().AsObservable().Subscribe(
      [&commands](tovan::GameActionEvent e) { commands.push_back(e); }));
  // Set before the show, and the only difference from a click that closes the popup, as in the
  // ad-flow test.
  ui->screenRoot()->isPlayScreen = true;
  manager->ShowPopup(a, 0);
  a->HandlerCloseClick();
  Step();
  // One command and nothing else. The popup is still current a frame later, so whoever handles
  // Resume has to close it.
  EXPECT_EQ(commands, (std::vector<tovan::GameActionEvent>{tovan::GameActionEvent::Resume}));
  EXPECT_EQ(manager->GetCurrentPopup(), a) << "the popup leaves its close to the game's resume";
}

// ---- Animated changes ----------------------------------------------------------------------------------------------

class AnimatedPopups : public Popups {
 protected:
  // The animators are attached after Build, and each popup gets its own, so ins and outs can be
  // counted per popup.
  void SetUp() override {
    Popups::SetUp();
    Build();
    inA = TimedAnimator::Create("AnimA", a->transform());
    inB = TimedAnimator::Create("AnimB", b->transform());
    a->animators = {inA};
    b->animators = {inB};
  }
  TimedAnimator* inA = nullptr;
  TimedAnimator* inB = nullptr;
};

TEST_F(AnimatedPopups, AReplacementAnimatesTheOldPopupOutBeforeTheNewOneComesIn) {
  manager->ShowPopup(a, 0);
  // Time for a to finish coming in, so the replacement starts from a popup at rest.
  RunFor(0.3f);
  ASSERT_EQ(inA->ins, 1);
  manager->ShowPopup(b, 0);
  EXPECT_EQ(manager->levels[0].CurrentPopup(), b) << "current at once";
  EXPECT_TRUE(b->gameObject()->activeSelf()) << "active and reset while the old one leaves";
  // One frame on, the two are in different phases: a has begun to leave, and b is active but has
  // not started its own entry.
  Step();
  EXPECT_EQ(inA->outs, 1);
  EXPECT_EQ(inB->ins, 0);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  RunFor(0.3f);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(inB->ins, 1);
  // The close of a is reported at the end of its animation, well after b was announced.
  EXPECT_EQ(events, (std::vector<std::string>{"showed A", "showed B", "closed A"}));
}

TEST_F(AnimatedPopups, APopupShownAgainDuringItsCloseComesBackInAndStaysShownAndListed) {
  manager->ShowPopup(a, 0);
  PastGuard();
  a->Close();
  RunFor(0.1f);
  // During the out animation a popup is already off the manager's list while its object is still
  // active. These two states must not be taken for one.
  ASSERT_TRUE(a->IsClosing());
  ASSERT_FALSE(manager->IsShowing(a));
  // About 1.2 s after the first show, so the duplicate guard does not interfere.
  manager->ShowPopup(a, 0);
  // The first close was still under way at the show. If its ending were not dropped, it would
  // switch the object off here.
  RunFor(0.5f);  // past the end of the close that began first
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(manager->GetCurrentPopup(), a);
  EXPECT_TRUE(manager->IsShowing(a));
  EXPECT_EQ(inA->ins, 2) << "it comes in again";

  // A normal close still works afterwards, so the interrupted one left no state behind.
  a->Close();
  RunFor(0.5f);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
  EXPECT_FALSE(manager->IsShowing(a));
}

TEST_F(AnimatedPopups, TheAnimatedCloseAllWaitsForTheLowestPopupTheInstantOneDoesNot) {
  manager->ShowPopupNext(a);
  manager->ShowPopupNext(b);
  RunFor(0.3f);
  bool completed = false;
  subscriptions.Add(manager->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {}, nullptr,
                                                                   [&completed] { completed = true; }));
  RunFor(0.1f);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());
  // 0.1 + 0.25 = 0.35 s in total: at 0.1 s both popups were still leaving, and by now both are
  // done.
  RunFor(0.25f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(inA->outs, 1);
  EXPECT_EQ(inB->outs, 1);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());

  PastGuard();
  manager->ShowPopupNext(a);
  manager->CloseAllPopUpInstant();
  EXPECT_FALSE(a->gameObject()->activeSelf()) << "at once";
  // Still the 1 from the animated close-all above.
  EXPECT_EQ(inA->outs, 1) << "no out animation";
}

// A double tap on the close button: the second tap lands during the out animation started by the first.
class DoubleTap : public Popups {
 protected:
  void SetUp() override {
    Popups::SetUp();
    // The rate popup and the close buttons are added through the callback, while the scene is
    // being built; the animators follow once it is up.
    Build([this](testkit::RootScene& s, UiScene&) {
      rate = UiScene::AddPopup<tovan::PopupRateUs>(s, "Rate");
      // The element type is spelled out because the two pointers have different types and the list
      // could not be deduced.
      for (BasePopup* popup : std::initializer_list<BasePopup*>{b, rate}) {
        popup->close = engine::GameObject::Create("Close", popup->transform())->AddComponent<engine::ui::Button>();
      }
    });
    inA = TimedAnimator::Create("AnimA", a->transform());
    a->animators = {inA};
    for (BasePopup* popup : std::initializer_list<BasePopup*>{b, rate}) {
      popup->animators = {TimedAnimator::Create("Anim", popup->transform())};
    }
  }
  // Works only for a popup whose first animator is a TimedAnimator: the index and the cast are
  // unchecked.
  static int Outs(BasePopup* popup) { return static_cast<TimedAnimator*>(popup->animators[0].Get())->outs; }

  tovan::PopupRateUs* rate = nullptr;
  TimedAnimator* inA = nullptr;
};

TEST_F(DoubleTap, ClosesThePopupOnceRunsItsCloseActionOnceAndLeavesThePopupBelow) {
  struct Case {
    const char* name;
    bool overAnother;
    bool takeOver;  // the rate popup's close button runs a command, which closes the popup
  };
  const Case cases[] = {
      {"alone", false, false}, {"over another popup", true, false}, {"a take-over that closes", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast gives both branches a common type; the two popup classes are siblings under
    // BasePopup.
    BasePopup* tapped = c.takeOver ? static_cast<BasePopup*>(rate) : b;
    if (c.overAnother) {
      manager->ShowPopup(a, 0);
      PastGuard();
      manager->ShowPopupNext(tapped);
    } else {
      manager->ShowPopup(tapped, 0);
    }
    // Lets the entry finish, so the first tap meets a popup at rest.
    RunFor(0.3f);
    int closeActions = 0;
    int takeOvers = 0;
    tapped->SetActionWhenClose([&closeActions] { ++closeActions; });
    if (c.takeOver) {
      // The replacement command runs in place of the normal close, and the popup goes away only
      // because the command calls Close itself. A second run would show up as takeOvers being 2.
      rate->OverrideClose([this, &takeOvers] {
        ++takeOvers;
        rate->Close();
      });
    }
    events.clear();
    // The animator's counter runs on across the cases, and b is tapped in two of them, so only the
    // difference is compared.
    const int outs = Outs(tapped);
    ASSERT_TRUE(tapped->close->Click());
    // Short enough to fall inside the out animation, which is when the second tap is of interest.
    RunFrames(3);
    // The result is not checked: whether the button takes the second tap is left open, and only
    // its effects are tested.
    tapped->close->Click();
    RunFor(0.5f);
    // The list was cleared after the shows, so a second close, or one of the popup below, would
    // appear here.
    EXPECT_EQ(events, std::vector<std::string>{"closed " + tapped->name()});
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(takeOvers, c.takeOver ? 1 : 0);
    EXPECT_EQ(Outs(tapped) - outs, 1) << "one out animation";
    EXPECT_FALSE(tapped->gameObject()->activeSelf());
    EXPECT_FALSE(manager->IsShowing(tapped));
    EXPECT_EQ(manager->GetCurrentPopup(), c.overAnother ? static_cast<BasePopup*>(a) : nullptr);
    EXPECT_EQ(a->gameObject()->activeSelf(), c.overAnother) << "the popup below stays";
    EXPECT_EQ(inA->outs, 0);
    // Clears a from level 0 for the next case. The instant variant runs no out animation, so the
    // zero count on a's animator holds through all cases.
    manager->CloseAllPopUpInstant();
    PastGuard();
  }
}

}  // namespace uitest
