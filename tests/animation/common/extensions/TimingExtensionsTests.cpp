// Deferred calls: one-shot timers in scaled and unscaled time, next-frame calls, the call held back while an
// interstitial shows, their cancellation and their end with the view that made them; the fan-out of a value to
// binding and toggle scripts; the type-keyed event broker; delayed and repeated calls on a component.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/ComponentExtensions.h"
#include "common/extensions/EventAggregator.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/view/BaseView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialWait.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"
#include "tests/support/services/ScriptedAds.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace timingtest {

namespace ext = tovan::TovanExtensions;

/// The frame count at each call of an action.
struct CallFrames {
  // One entry for each call: the size tells how often the action ran, the numbers in which frames.
  std::vector<std::uint64_t> frames;
  std::function<void()> Action() {
    // The action holds a pointer to this object, so the object must stay in place and outlive any
    // timer that may still fire.
    return [this] { frames.push_back(engine::Time::frameCount()); };
  }
};

// Adds nothing to the base; it gives the tests a view whose destruction can end the calls tied to
// it.
class PlainView : public tovan::BaseView {
 public:
  TOVAN_TYPE(PlainView, tovan::BaseView)
};

/// Calls `onFrame` from its Update, before the frame's runners pass.
class UpdateHook : public engine::Behaviour {
 public:
  TOVAN_TYPE(UpdateHook, engine::Behaviour)
  std::function<void()> onFrame;

 protected:
  void Update() override {
    // The exchange empties onFrame before the call, so the hook runs once, and a new function set
    // from inside the call is kept for the next Update.
    if (auto call = std::exchange(onFrame, nullptr)) call();
  }
};

using testkit::ScriptedAds;

class Timing : public testkit::EngineFixture {
 protected:
  PlainView* MakeView() {
    engine::ConstructionScope scope;
    return engine::GameObject::Create("View")->AddComponent<PlainView>();
  }
  std::uint64_t Frame() const { return engine::Time::frameCount(); }
};

TEST_F(Timing, ATimerOfNoTimeFiresOnTheNextFrameNeverInsideTheCall) {
  // A negative time is treated like zero: both wait for the next frame.
  for (float due : {0.0f, -1.0f}) {
    CallFrames calls;
    // Dropping the handle does not cancel the timer; only disposing it does.
    std::ignore = ext::Timer(due, calls.Action());
    EXPECT_TRUE(calls.frames.empty()) << due;
    std::uint64_t frame = Frame();
    Step();
    EXPECT_EQ(calls.frames, (std::vector<std::uint64_t>{frame + 1})) << due;
  }
}

TEST_F(Timing, AScaledTimerStandsStillAtTimeScaleZeroWhileAnUnscaledOneFiresOnTime) {
  CallFrames scaled;
  CallFrames unscaled;
  std::ignore = ext::Timer(0.5f, scaled.Action());
  std::ignore = ext::TimerUnscale(0.5f, unscaled.Action());
  std::uint64_t frame = Frame();
  SetTimeScale(0.0f);
  // Frames go on at time scale 0, here 128 of them, while the scaled timer collects no time at
  // all.
  RunFor(2.0f);
  EXPECT_TRUE(scaled.frames.empty());
  EXPECT_EQ(unscaled.frames, (std::vector<std::uint64_t>{frame + 32})) << "32 frames of 1/64 s sum to 0.5 s";
  SetTimeScale(1.0f);
  // None of the scaled timer's 0.5 s has passed yet, so it needs the full 32 frames from here.
  RunFor(0.5f);
  EXPECT_EQ(scaled.frames.size(), 1u);
}

TEST_F(Timing, DisposingAHandleBeforeTheCallCancelsIt) {
  CallFrames calls;
  rx::Disposable timer = ext::Timer(0.25f, calls.Action());
  rx::Disposable unscaled = ext::TimerUnscale(0.25f, calls.Action());
  rx::Disposable next = ext::ExecuteInNextFrame(calls.Action());
  rx::Disposable interstitial = ext::ExecuteAfterInterstitialClosed(calls.Action(), 0.1f);
  // One frame puts all four calls in the middle of their wait: the timers need 16 frames, the
  // next-frame call a second pass, and the interstitial wait 0.1 s, which is 7 frames.
  Step();
  for (const rx::Disposable* handle : {&timer, &unscaled, &next, &interstitial}) handle->Dispose();
  RunFor(1.0f);
  EXPECT_TRUE(calls.frames.empty());
  timer.Dispose();  // after the fact: nothing
}

TEST_F(Timing, DeferredCallsTiedToAViewNeverRunOnceTheViewIsGone) {
  PlainView* view = MakeView();
  int calls = 0;
  // The action reads the view as well as counting, so it stands for real callbacks that use the
  // view they were made by and must not run after it is destroyed.
  auto touch = [&calls, view] {
    ++calls;
    static_cast<void>(view->IsRegistered());
  };
  ext::Timer(0.1f, touch, *view);
  ext::TimerUnscale(0.1f, touch, *view);
  ext::ExecuteInNextFrame(touch, *view);
  ext::ExecuteAfterInterstitialClosed(touch, 0.1f, *view);
  // The view goes before a single frame has passed, so all four calls are still pending at that
  // moment.
  engine::Object::DestroyImmediate(view->gameObject());
  RunFor(1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(Timing, ANextFrameCallRunsOnTheFirstOrSecondFrameDependingOnWhenItWasMade) {
  CallFrames between;
  std::ignore = ext::ExecuteInNextFrame(between.Action());
  std::uint64_t frame = Frame();

  CallFrames during;
  // The hook's Update comes in frame + 1, ahead of the runner's pass in that frame. The call is
  // therefore made one frame later than `between`, yet has its first pass in the same frame and
  // runs together with it in frame + 2.
  engine::GameObject::Create("Hook")->AddComponent<UpdateHook>()->onFrame = [&] {
    std::ignore = ext::ExecuteInNextFrame(during.Action());
  };
  RunFrames(4);
  EXPECT_EQ(between.frames, (std::vector<std::uint64_t>{frame + 2})) << "made before frame 1: runs in the second";
  EXPECT_EQ(during.frames, (std::vector<std::uint64_t>{frame + 2}))
      << "made in frame 1 before the runner's pass: runs in the first frame after it";
}

TEST_F(Timing, ANextFrameSignalWithoutActionCompletesAfterTwoPassesAndCanBeCancelledBetweenThem) {
  int completed = 0;
  // The signal carries no action, so its completion is what tells that the time has come.
  rx::Disposable signal = ext::IoExecuteInNextFrame().Subscribe([](const rx::Unit&) {}, {}, [&] { ++completed; });
  Step();
  EXPECT_EQ(completed, 0);
  Step();
  EXPECT_EQ(completed, 1);

  CallFrames calls;
  rx::Disposable call = ext::ExecuteInNextFrame(calls.Action());
  // After this step the first pass is done and the second is not, which is the one point where a
  // cancel falls between them.
  Step();
  call.Dispose();
  RunFrames(3);
  EXPECT_TRUE(calls.frames.empty());
  // Cancelling a half-run call is an ordinary end and must leave no error in the log.
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(Timing, TheInterstitialWaitRunsAfterItsWaitWhenNoAdsManagerIsRegistered) {
  CallFrames calls;
  std::ignore = ext::ExecuteAfterInterstitialClosed(calls.Action(), 0.1f);
  // 0.1 s falls between frame 6 (0.09375 s) and frame 7 (0.109375 s), so the call is not due yet;
  // the next 0.05 s carry it past that point.
  RunFor(0.09f);
  EXPECT_TRUE(calls.frames.empty());
  RunFor(0.05f);
  EXPECT_EQ(calls.frames.size(), 1u);
}

TEST_F(Timing, TheInterstitialWaitHoldsTheCallUntilTheFirstFrameWithoutAnInterstitial) {
  ScriptedAds* network = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    auto* ads = s.AddService<tovan::AdsManager>("Ads");
    // The scripted network sits on the ads service's own object, and the test keeps a pointer to
    // switch its interstitial on and off.
    network = ads->gameObject()->AddComponent<ScriptedAds>();
  });
  RunFor(0.6f);
  auto* ads = dynamic_cast<tovan::AdsManager*>(&tovan::Kernel::Resolve<tovan::AdsManager>());
  // Without a ready network the manager would have no interstitial to report, and the wait below
  // would end by its time alone, so the test stops here.
  ASSERT_EQ(ads->ReadyAdsInstances().size(), 1u) << "set up half a second after start";

  network->interstitialShowing = true;
  EXPECT_TRUE(ads->IsIntersShowing());
  CallFrames calls;
  std::ignore = ext::ExecuteAfterInterstitialClosed(calls.Action(), 0.1f);
  // A full second is ten times the wait, so by now only the interstitial can be holding the call.
  RunFor(1.0f);
  EXPECT_TRUE(calls.frames.empty());
  network->interstitialShowing = false;
  std::uint64_t frame = Frame();
  Step();
  // The wait of 0.1 s is not started again when the interstitial closes: the call comes on the
  // very next frame.
  EXPECT_EQ(calls.frames, (std::vector<std::uint64_t>{frame + 1}));
}

// ---- Fan-out -----------------------------------------------------------------------------------------------------

class RecordingToggle : public tovan::ToggleScript {
 public:
  TOVAN_TYPE(RecordingToggle, tovan::ToggleScript)
  std::vector<bool> triggered;
  // Replaced by an empty body, so the script needs nothing else on its object.
  void LoadComponent() override {}
  void Trigger(bool val) override { triggered.push_back(val); }
};

class RecordingBinding : public tovan::IndexBindingScript {
 public:
  TOVAN_TYPE(RecordingBinding, tovan::IndexBindingScript)
  std::vector<int> shown;
  void OnValueChanged(int computedValue) override {
    // The base handles the value first, so the double records it without replacing the normal
    // behaviour.
    IndexBindingScript::OnValueChanged(computedValue);
    shown.push_back(computedValue);
  }
};

/// Two scripts of kind S in a list of the base kind B, with an empty entry between them.
template <class B, class S>
std::vector<engine::Ref<B>> ListWithAGap(std::vector<S*>& made) {
  engine::GameObject* object = engine::GameObject::Create("Scripts");
  // The list hands out only the base type; `made` keeps the concrete pointers through which a test
  // reads what each script recorded.
  made = {object->AddComponent<S>(), object->AddComponent<S>()};
  // The gap is in the middle, so a loop that stopped at the empty entry would leave the second
  // script without its value.
  return {made[0], nullptr, made[1]};
}

TEST_F(Timing, TheFanOutSkipsAndLogsAMissingEntryAndStillReachesTheOthers) {
  std::vector<RecordingToggle*> toggles;
  auto toggleList = ListWithAGap<tovan::ToggleScript>(toggles);
  std::vector<RecordingBinding*> bindings;
  auto bindingList = ListWithAGap<tovan::IndexBindingScript>(bindings);
  engine::GameObject* caller = engine::GameObject::Create("Caller");

  ext::OnChanged(toggleList, true);
  ext::OnChanged(toggleList, false, caller);
  // Values are converted to what the scripts take: the integer 5 reaches a toggle as true, and
  // below, the boolean true reaches a binding as 1.
  ext::OnChangedInt(toggleList, 5);
  ext::OnChanged(bindingList, 4);
  ext::OnChangedBoolean(bindingList, true);

  for (RecordingToggle* toggle : toggles) EXPECT_EQ(toggle->triggered, (std::vector<bool>{true, false, true}));
  for (RecordingBinding* binding : bindings) EXPECT_EQ(binding->shown, (std::vector<int>{4, 1}));
  // Five calls meet one empty entry each, so there are five messages, in the order of the calls;
  // only the call that passed a caller names it.
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"toggle is null", "toggle is null on Caller", "toggle is null",
                                      "IndexBindingScript is null", "toggle is null"}));
  EXPECT_EQ(log().entries()[1].context, "Caller");
}

// ---- Event broker and component calls ----------------------------------------------------------------------------

TEST(EventAggregator, ListenersGetThePublishedObjectsOfTheirTypeUntilItIsDisposed) {
  tovan::EventAggregator aggregator;
  std::vector<int> ints;
  std::vector<std::string> texts;
  int everything = 0;
  rx::CompositeDisposable subscriptions;
  aggregator.GetEvent<int>().Subscribe([&](int v) { ints.push_back(v); }).AddTo(subscriptions);
  aggregator.GetEvent<std::string>().Subscribe([&](const std::string& v) { texts.push_back(v); }).AddTo(subscriptions);
  // A listener on the aggregator itself gets every object whatever its type, so it also counts the
  // double, for which no typed listener exists: 3 in all.
  aggregator.Subscribe(rx::Observer<std::any>::Create([&](const std::any&) { ++everything; })).AddTo(subscriptions);
  aggregator.Publish(3);
  // The type is the key, so the text is made a std::string to match the listener; a bare literal
  // has another type.
  aggregator.Publish(std::string("hello"));
  aggregator.Publish(2.5);
  aggregator.Dispose();
  // Publishing after Dispose reaches nobody and raises nothing, and a second Dispose is allowed.
  aggregator.Publish(4);
  aggregator.Dispose();
  EXPECT_EQ(ints, (std::vector<int>{3}));
  EXPECT_EQ(texts, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(everything, 3);
  EXPECT_TRUE(aggregator.IsDisposed());
}

TEST_F(Timing, ARepeatingCallComesAfterEachFullIntervalAndStopsWithItsObject) {
  auto* hook = engine::GameObject::Create("Countdown")->AddComponent<UpdateHook>();
  std::vector<float> times;
  // The first call comes after one full interval and not at once, so 3.05 s hold exactly three
  // calls, near 1, 2 and 3 s.
  tovan::ComponentExtensions::InvokeRepeating(
      *hook, [&] { times.push_back(engine::Time::time()); }, 1.0f);
  CallFrames once;
  tovan::ComponentExtensions::Invoke(*hook, once.Action(), 0.0f);
  RunFor(3.05f);
  // The loop below reads three entries, so a wrong count must stop the test here.
  ASSERT_EQ(times.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], i + 1.0f, 1.0f / 64.0f);
  EXPECT_EQ(once.frames.size(), 1u) << "a call after 0 s waits one frame";
  // Switching the object off ends the repetition for good: switching it on again does not resume
  // it, and two more intervals pass without a call.
  hook->gameObject()->SetActive(false);
  hook->gameObject()->SetActive(true);
  RunFor(2.0f);
  EXPECT_EQ(times.size(), 3u);
}

}  // namespace timingtest
