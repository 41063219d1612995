// The kernel's smaller parts: the actions, the service hooks on the kernel's object, the kernel-loaded view, the
// plain service locator and the text helper.
#include <gtest/gtest.h>

#include "kernel/core/BaseAction.h"
#include "kernel/core/KernelLoadedView.h"
#include "kernel/core/OnServiceLoadedScript.h"
#include "kernel/core/OnServiceLoadingScript.h"
#include "kernel/core/SdkExtenstions.h"
#include "kernel/core/ServiceLocator.h"
#include "kernel/core/TovanKernel.h"
#include "kernel/remote/JsonSampleCreator.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace kerneltest {

// The first listener destroys the action while it is being invoked. The second still hears 1, and
// the later call with 2 reaches nobody.
TEST(BaseActions, ListenersRunInOrderOnceEachAndADestroyDuringACallTakesEffectAfterIt) {
  tovan::BaseAction<int> action;
  std::vector<std::string> heard;
  action.Add([&](int v) {
    heard.push_back("a" + std::to_string(v));
    action.Destroy();
  });
  action += [&](int v) { heard.push_back("b" + std::to_string(v)); };
  action.Invoke(1);
  action.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
  EXPECT_FALSE(action.HasListeners());
}

// Both types hold one listener from construction on, so a count of 1 does not mean that anyone has
// subscribed. Destroy removes that listener too.
TEST(BaseActions, BoolAndIntActionsStartWithTheirPlaceholder) {
  tovan::BooleanAction flag;
  tovan::IntAction number;
  EXPECT_EQ(flag.ListenerCount(), 1u);
  EXPECT_EQ(number.ListenerCount(), 1u);
  flag.Invoke(true);
  flag.Destroy();
  EXPECT_FALSE(flag.HasListeners());
}

// Shared by the hooks and the view, which the engine creates without arguments. The static list
// outlives a test, so a test that reads it has to clear it first.
class Journal {
 public:
  static std::vector<std::string>& lines() {
    static std::vector<std::string> journal;
    return journal;
  }
};

class LoadingHook : public tovan::OnServiceLoadingScript {
 public:
  void Register() override {
    // Records the number of services at the moment of the call; 0 shows that the hook ran before
    // any was registered.
    Journal::lines().push_back("loading with " + std::to_string(tovan::Kernel::Services().size()) + " services");
  }
};
class LoadedHook : public tovan::OnServiceLoadedScript {
 public:
  void Register() override { Journal::lines().push_back("loaded"); }
};
// Counts its own calls as well as writing to the shared journal, so that two views in one test can
// be told apart.
class WaitingView : public tovan::KernelLoadedView {
 public:
  int calls = 0;

 protected:
  void OnKernelLoaded() override {
    ++calls;
    Journal::lines().push_back("view");
  }
};

using KernelParts = testkit::EngineFixture;

TEST_F(KernelParts, HooksRunBeforeRegistrationAndAtTheKernelLoadedStepAndViewsWaitForIt) {
  Journal::lines().clear();
  WaitingView* view = nullptr;
  testkit::KernelScene::Build([&](testkit::KernelScene& s) {
    s.root->AddComponent<LoadingHook>();
    s.root->AddComponent<LoadedHook>();
    // One unready service holds the kernel back, which leaves room to add a listener and to see
    // that the view waits.
    s.AddService<tovan::BaseService>("Slow")->forceInitialized = false;
    view = engine::GameObject::Create("View")->AddComponent<WaitingView>();
  });
  tovan::Kernel::KernelLoaded().Add([] { Journal::lines().push_back("listener"); });
  // Ten seconds stay below the 30-second time-out, so the kernel cannot have loaded by itself.
  RunFor(10.0f);
  EXPECT_EQ(view->calls, 0);
  tovan::Kernel::Resolve<tovan::BaseService>().SetInitialized(true);
  // Two frames are given, so the result does not depend on whether the kernel or the view updates
  // first.
  Step();
  Step();
  EXPECT_EQ(view->calls, 1);
  // The order is fixed: the loading hook before registration, then the listeners, the loaded hook,
  // and the waiting view last.
  EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"loading with 0 services", "listener", "loaded", "view"}));

  auto* late = engine::GameObject::Create("Late")->AddComponent<WaitingView>();
  Step();
  EXPECT_EQ(late->calls, 1) << "a view started after the kernel loaded runs at once";
}

// A later registration replaces the earlier one, so 5 is found and not 4. The kernel's own
// registry does the opposite and keeps the first.
TEST_F(KernelParts, TheServiceLocatorHoldsOneEntryPerType) {
  tovan::ServiceLocator::Register(std::make_shared<int>(4));
  tovan::ServiceLocator::Register(std::make_shared<int>(5));
  EXPECT_EQ(*tovan::ServiceLocator::Resolve<int>(), 5);
  // A type that was never registered throws instead of giving an empty pointer; after Reset the
  // same holds for int.
  EXPECT_THROW(tovan::ServiceLocator::Resolve<double>(), std::out_of_range);
  tovan::ServiceLocator::Reset();
  EXPECT_THROW(tovan::ServiceLocator::Resolve<int>(), std::out_of_range);
}

// The rest of the text is left alone, so the inner capital of "ShopItem" stays. Empty text and a
// leading digit come back unchanged.
TEST(SdkExtenstions, LowercasesOnlyTheFirstLetter) {
  EXPECT_EQ(tovan::SdkExtenstions::LowercaseFirstLetter("ShopItem"), "shopItem");
  EXPECT_EQ(tovan::SdkExtenstions::LowercaseFirstLetter(""), "");
  EXPECT_EQ(tovan::SdkExtenstions::LowercaseFirstLetter("9Lives"), "9Lives");
}

TEST_F(KernelParts, TheSampleCreatorLogsItsTablesInTheRemoteForm) {
  auto* sample = engine::GameObject::Create("Samples")->AddComponent<tovan::JsonSampleCreator>();
  tovan::IntKeyCondition entry;
  entry.key = 10;
  entry.value = 45;
  // Only this table gets an entry, so one call logs both forms: a filled "data" array and an empty
  // one.
  sample->interstitialTimeGapByLevel.data = {entry};
  sample->LogTimeGap();
  EXPECT_EQ(log().Count(R"({"data":[{"key":10,"value":45}]})"), 1);
  EXPECT_EQ(log().Count(R"({"data":[]})"), 1);
}

}  // namespace kerneltest

namespace kerneltest {

TEST_F(KernelParts, TheKernelLoadedEventReachesItsSubscribersUntilARelaunch) {
  std::vector<bool> heard;
  // The list is declared before the subscription and so outlives it, since locals are destroyed in
  // reverse order.
  rx::Disposable subscription = tovan::TovanKernel::EventKernelLoaded().Subscribe([&](bool v) { heard.push_back(v); });
  tovan::TovanKernel::EventKernelLoaded().OnNext(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  Relaunch();
  // The event is fetched again after the relaunch. This is a new one without the old subscriber,
  // so the list keeps its single entry.
  tovan::TovanKernel::EventKernelLoaded().OnNext(true);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "a relaunch starts with a fresh event";
  subscription.Dispose();
}

TEST_F(KernelParts, ATovanKernelIsAKernel) {
  auto scene = testkit::KernelScene::BuildWith<tovan::TovanKernel>();
  Step();
  EXPECT_TRUE(tovan::Kernel::IsReady());
  // Checks the kernel's real type through the base pointer; being ready would also be true of a
  // plain kernel.
  EXPECT_NE(dynamic_cast<tovan::TovanKernel*>(scene.kernel), nullptr);
}

}  // namespace kerneltest
