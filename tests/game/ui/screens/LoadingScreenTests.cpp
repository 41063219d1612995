// The loading screen: the main-scene flow hands over to the game once the kernel is ready (with and without the
// transition), the intro-scene flow keeps its 0.525, 0.9 and 1.5 s marks with the scene load held at 0.9, and the
// asset-loading wait consumes its actions over the progress.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "animation/bindable/ProgressScript.h"
#include "kernel/core/BaseService.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "tests/game/ui/screens/UiScene.h"
#include "tests/support/EngineFixture.h"
#include "ui/screens/LoadingScreen.h"

namespace uitest {
namespace {

using tovan::LoadingScreen;
using tovan::ScreenRoot;

/// A progress display that records every value with the game time it came at.
class RecordingProgress : public tovan::ProgressScript {
 public:
  TOVAN_TYPE(RecordingProgress, tovan::ProgressScript)
  std::vector<std::pair<float, float>> seen;
  // The base handles the value before it is recorded, so the display still behaves as usual. The
  // time is game time, which the intro test needs to find gaps between values.
  void Trigger(float value) override {
    ProgressScript::Trigger(value);
    seen.emplace_back(engine::Time::time(), value);
  }
};

}  // namespace

class Loading : public testkit::EngineFixture {
 protected:
  /// The interface with a loading screen (the start screen is home) and a service that is not ready until told.
  void Build(const std::function<void(LoadingScreen&)>& configure = {}) {
    // The configure callback runs last inside the build, when the loading screen, its progress and
    // the slow service are in place, so a test can alter the loading screen before the built scene
    // is handed back.
    ui = UiScene::Build([this, &configure](testkit::RootScene& s, UiScene& u) {
      loading = UiScene::AddScreen<LoadingScreen>(s, "Loading");
      s.screenRoot->loadingScreen = loading;
      s.screenRoot->startScreen = u.home;
      progress = engine::GameObject::Create("Progress", loading->transform())->AddComponent<RecordingProgress>();
      loading->progress = {progress};
      slow = engine::GameObject::Create("Slow", s.root->transform())->AddComponent<tovan::BaseService>();
      // Keeps the kernel from becoming ready on its own: the first test runs five frames and still
      // finds it waiting. KernelReady lifts this hold.
      slow->forceInitialized = false;
      if (configure) configure(*loading);
    });
    root = ui->screenRoot();
  }
  // Stops on the very frame the kernel becomes ready, which lets the transition test look at the
  // state one frame before the finish. The limit of ten steps turns a kernel that never gets ready
  // into a failure instead of an endless loop. A failed ASSERT ends just this helper, not the
  // calling test.
  void KernelReady() {
    slow->SetInitialized(true);
    for (int i = 0; i < 10 && !tovan::Kernel::IsReady(); ++i) Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }

  std::unique_ptr<UiScene> ui;
  ScreenRoot* root = nullptr;
  LoadingScreen* loading = nullptr;
  RecordingProgress* progress = nullptr;
  tovan::BaseService* slow = nullptr;
};

TEST_F(Loading, SetupShowsTheLoadingScreenAndWithoutLoadersFinishesBeforeTheKernelIsReady) {
  Build();
  EXPECT_EQ(root->CurrentScreen(), loading);
  EXPECT_TRUE(tovan::BaseScreen::IsInitialized());
  EXPECT_TRUE(ScreenRoot::FinishLoading()) << "no loader animations: finished at once";
  RunFrames(5);
  EXPECT_FALSE(tovan::Kernel::IsReady());
  EXPECT_EQ(root->CurrentScreen(), loading) << "the game waits for the kernel";

  KernelReady();
  EXPECT_EQ(root->CurrentScreen(), ui->home) << "handed over at kernel loaded, without waiting for onLoaded";
  EXPECT_TRUE(log().Contains("finish loading"));
}

TEST_F(Loading, WithTheTransitionTheFinishComesAFrameAfterTheKernelUnderTheCover) {
  Build([](LoadingScreen& l) { l.transition = true; });
  // Without loaders the flag is already true after Build, so it has to be lowered here for the
  // later check of FinishLoading to prove anything.
  ScreenRoot::SetFinishLoading(false);  // as a screen with loader animations would leave it
  bool loaded = false;
  auto subscription = loading->OnLoaded().Subscribe([&loaded](const bool& value) { loaded = value; });
  KernelReady();
  EXPECT_TRUE(root->IsInTransition());
  EXPECT_FALSE(loaded);
  EXPECT_EQ(root->CurrentScreen(), loading) << "the root waits for onLoaded";
  // This single frame separates the two states: before it the cover is on and onLoaded has not
  // fired, after it onLoaded, the finish flag and the home screen have all arrived.
  Step();
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(ScreenRoot::FinishLoading());
  EXPECT_EQ(root->CurrentScreen(), ui->home);
  EXPECT_FALSE(root->IsInTransition()) << "no transition animator: the cover ends at once";
  subscription.Dispose();
}

TEST_F(Loading, TheLoadingScreenIsDeletedAFrameAfterTheHandOverWhenAsked) {
  Build();
  root->deleteLoadingScreen = true;
  // The Ref turns false when the object is destroyed, which the raw loading pointer cannot tell.
  // After the two frames below that pointer must not be used.
  engine::Ref<LoadingScreen> ref(loading);
  KernelReady();
  RunFrames(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(root->CurrentScreen(), ui->home);
}

TEST_F(Loading, ProgressIsCappedAtOneAndItsFeedEndsAfterTheFirstFullValue) {
  Build();
  KernelReady();
  auto value = std::make_shared<rx::FloatReactiveProperty>(0.5f);
  // The hand-over to home has taken the loading screen off display, so it is activated again
  // before a new source is injected.
  loading->gameObject()->SetActive(true);
  loading->InjectProgress(value);
  // The source gives 0.5, then 1.5, then 0.2. The 1.5 is recorded as 1.0 and ends the feed, so 0.2
  // never arrives and the last two records are 0.5 and 1.0. Reading from the back leaves out
  // whatever was recorded during start-up.
  value->SetValue(1.5f);
  value->SetValue(0.2f);
  ASSERT_GE(progress->seen.size(), 2u);
  EXPECT_FLOAT_EQ(progress->seen[progress->seen.size() - 2].second, 0.5f);
  EXPECT_FLOAT_EQ(progress->seen.back().second, 1.0f) << "capped, and nothing after it";
}

TEST_F(Loading, TheAssetWaitConsumesEachActionOverTheProgressAndASecondRunOnlyWaits) {
  Build();
  KernelReady();
  std::vector<float> ranAt;
  auto first = std::make_shared<tovan::AssetLoadingAction>(
      tovan::AssetLoadingAction{0.5f, [&ranAt] { ranAt.push_back(engine::Time::time()); }});
  auto second = std::make_shared<tovan::AssetLoadingAction>(
      tovan::AssetLoadingAction{0.25f, [&ranAt] { ranAt.push_back(engine::Time::time()); }});
  float start = engine::Time::time();
  loading->gameObject()->SetActive(true);
  root->LoadingAssets({first, second});
  EXPECT_TRUE(loading->isActive.Value());
  EXPECT_FALSE(ui->home->gameObject()->activeSelf()) << "the current screen steps aside";
  // The action times add up after a lead of 0.25 s: the first action runs at 0.25 + 0.5 = 0.75 s
  // and the second 0.25 s later, at 1.0 s. Running to 1.25 s leaves time for the wait to end.
  RunFor(1.25f);
  ASSERT_EQ(ranAt.size(), 2u);
  EXPECT_NEAR(ranAt[0] - start, 0.25f + 0.5f, 2 * kFrame);
  EXPECT_NEAR(ranAt[1] - start, 0.25f + 0.75f, 2 * kFrame);
  EXPECT_FLOAT_EQ(progress->Last(), 1.0f);
  EXPECT_FALSE(loading->isActive.Value());
  EXPECT_FALSE(ui->home->gameObject()->activeSelf()) << "and stays aside";

  // The same shared objects go in again. The first run used up their times in place, so neither
  // callback runs twice and the remaining wait is over within 0.5 s. An action meant to run again
  // needs a new object.
  root->LoadingAssets({first, second});
  RunFor(0.5f);
  EXPECT_EQ(ranAt.size(), 2u) << "their times were consumed";
  EXPECT_FALSE(loading->isActive.Value());
}

// One order of events: kernelReadyAt is how long the test runs before it releases the kernel, to
// be set against 0.4 s of loader animation. 0.1 puts the kernel first and 0.8 puts it last.
struct LoaderCase {
  const char* name;
  float kernelReadyAt;
  bool transition;
};

class LoadingWithLoaders : public Loading, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoadingWithLoaders, TheGameStartsOnceTheLoadersHavePlayedAndTheKernelIsReady) {
  const LoaderCase& c = GetParam();
  TimedAnimator* loader = nullptr;
  Build([&loader, &c](LoadingScreen& l) {
    loader = TimedAnimator::Create("Loader", l.transform(), 0.2f);  // In then Out: 0.4 s
    l.rxLoadings = {loader};
    l.transition = c.transition;
  });
  EXPECT_FALSE(ScreenRoot::FinishLoading());
  RunFor(c.kernelReadyAt);
  KernelReady();
  // Read after KernelReady, which may step several frames itself, so this is when the kernel
  // really was ready and not the requested kernelReadyAt.
  float readyAt = engine::Time::unscaledTime();
  float handOver = -1.0f;
  // Looks at the screen before each step, so a hand-over already made inside KernelReady is caught
  // too. A value of -1 means not seen yet, and 64 frames limit the search.
  for (int i = 0; i < 64 && handOver < 0.0f; ++i) {
    if (root->CurrentScreen() == ui->home) handOver = engine::Time::unscaledTime();
    Step();
  }
  ASSERT_GE(handOver, 0.0f);
  EXPECT_GE(handOver, 0.4f) << "not before the loaders have played";
  // With the kernel ready at about 0.1 s the loaders' 0.4 s is the later event; with about 0.8 s
  // it is the kernel. Three frames are allowed on top.
  EXPECT_LE(handOver, std::max(readyAt, 0.4f) + 3 * kFrame) << "and not long after the later of the two";
  EXPECT_TRUE(ScreenRoot::FinishLoading());
  EXPECT_EQ(loader->ins, 1);
  EXPECT_EQ(loader->outs, 1);
  EXPECT_EQ(log().Count("finish loading"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingWithLoaders,
                         ::testing::Values(LoaderCase{"KernelFirst", 0.1f, false},
                                           LoaderCase{"KernelLast", 0.8f, false},
                                           LoaderCase{"KernelLastWithTransition", 0.8f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Intro scene ---------------------------------------------------------------------------------------------------

class IntroLoading : public testkit::EngineFixture {
 protected:
  // The main scene is only registered here. Its callback runs when the held load is activated, so
  // until then main is empty and a negative mainBuiltAt means not built.
  void SetUp() override {
    EngineFixture::SetUp();
    // The main scene: the application root and its interface, built when activation is allowed.
    engine::SceneManager::RegisterScene("Main", [this](engine::Scene&) {
      mainBuiltAt = engine::Time::time();
      main = UiScene::Build([this](testkit::RootScene& s, UiScene& u) {
        s.screenRoot->startScreen = u.home;
        mainLoading = UiScene::AddScreen<LoadingScreen>(s, "MainLoading");
        s.screenRoot->loadingScreen = mainLoading;
      });
    });
    // This (the first) scene is the intro: its own loading screen with a progress bar and a fade image.
    engine::ConstructionScope scope;
    auto* holder = engine::ui::RectTransform::Create("Intro");
    intro = holder->gameObject()->AddComponent<LoadingScreen>();
    // Naming a scene to load is what sets this loading screen apart from those in the Loading
    // tests, which leave the field alone.
    intro->autoLoadScene = "Main";
    progress = engine::GameObject::Create("Progress", holder)->AddComponent<RecordingProgress>();
    intro->progress = {progress};
    fade = engine::ui::RectTransform::Create("Fade", holder)->gameObject()->AddComponent<engine::ui::Image>();
    intro->loadingTransition = fade;
  }

  LoadingScreen* intro = nullptr;
  RecordingProgress* progress = nullptr;
  engine::ui::Image* fade = nullptr;
  std::unique_ptr<UiScene> main;
  LoadingScreen* mainLoading = nullptr;
  float mainBuiltAt = -1.0f;
};

TEST_F(IntroLoading, TheFlowKeepsItsMarksHoldsTheLoadAndHandsTheMainSceneOver) {
  engine::Ref<LoadingScreen> introRef(intro);
  // Stops one frame short of 0.9 s and then runs four frames more, so the mark is checked from
  // both sides with room for the frame by which the held load delays it.
  RunFor(0.9f - kFrame);
  EXPECT_TRUE(ScreenRoot::LoadFromIntroScene());
  EXPECT_FALSE(ScreenRoot::FinishLoading()) << "before the 0.9 s mark";
  RunFor(4 * kFrame);
  EXPECT_TRUE(ScreenRoot::FinishLoading()) << "at the 0.9 s mark (one frame later for the held load)";
  EXPECT_LT(mainBuiltAt, 0.0f) << "the load is held";

  // Covers what is left of the 1.5 s bar and the 0.3 s fade: 1.8 - 0.9 = 0.9 s, plus two frames of
  // margin.
  RunFor(1.5f + 0.3f - 0.9f + 2 * kFrame);
  EXPECT_GE(mainBuiltAt, 1.5f + 0.3f - kFrame) << "activated once the 1.5 s bar and the fade are done";
  ASSERT_TRUE(main);
  EXPECT_EQ(mainLoading->ShowTimes(), 0) << "the main root neither shows nor starts its own loading screen";

  // The progress paused for the frame the load took to reach 0.9, right at the first mark.
  float previousTime = 0.0f;
  // Values normally come once a frame, so a gap of more than one and a half frames counts as a
  // pause. The time > kFrame condition leaves out the first value, whose distance from the
  // starting 0 is no pause.
  int pauses = 0;
  for (const auto& [time, value] : progress->seen) {
    if (time - previousTime > 1.5f * kFrame && time > kFrame) ++pauses;
    previousTime = time;
    EXPECT_LT(value, 1.0f);
  }
  EXPECT_EQ(pauses, 1);
  EXPECT_GT(progress->Last(), 0.98f);

  // The image goes away with the intro, so its alpha is read before each step and lastAlpha keeps
  // the value of the last frame it existed. Starting from 1.0 makes the check below fail if the
  // loop never runs.
  engine::Ref<engine::ui::Image> fadeRef(fade);
  float lastAlpha = 1.0f;
  for (int i = 0; i < 64 && introRef; ++i) {
    lastAlpha = fadeRef->color().a;
    Step();
  }
  EXPECT_FALSE(introRef) << "the intro scene is unloaded";
  EXPECT_LT(lastAlpha, 0.05f) << "after fading back";
  EXPECT_FALSE(tovan::BaseScreen::IsInitialized());
  // The flag was still false right after the unload, so it is the delay that raises it and not the
  // unload itself.
  RunFor(0.3f + kFrame);
  EXPECT_TRUE(tovan::BaseScreen::IsInitialized()) << "0.3 s of real time after the unload, though the intro is gone";
  EXPECT_EQ(main->screenRoot()->CurrentScreen(), main->home) << "the finished loading handed over at once";
}

}  // namespace uitest
