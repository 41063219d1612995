// The kernel's start-up: registration, readiness with its 5-second periods and 30-second time-out, the one-shot
// kernel-loaded step, and the delayed Register pass with the analytics service last.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/core/Kernel.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace kerneltest {

/// A service that records its calls and can be left unready.
class ProbeService : public tovan::BaseService {
 public:
  TOVAN_TYPE(ProbeService, tovan::BaseService)

  int registers = 0;
  int kernelLoadedCalls = 0;
  // Optional and owned by the test. When set, every probe that shares it adds its name, which
  // gives the order across services.
  std::vector<std::string>* journal = nullptr;
  /// Whether the analytics service had been registered when this one was.
  bool analyticsRegisteredFirst = false;
  tovan::FireBaseController* analytics = nullptr;

  void Register() override {
    ++registers;
    // Read at the moment of this probe's own registration; asking later would always find
    // analytics registered and say nothing about the order.
    analyticsRegisteredFirst = analytics && analytics->IsRegistered();
  }
  void OnKernelLoaded() override {
    ++kernelLoadedCalls;
    if (journal) journal->push_back(name());
  }
};

// A separate type, and so a separate key: a second ProbeService would be ignored as a duplicate.
class SecondProbe : public ProbeService {
 public:
  TOVAN_TYPE(SecondProbe, ProbeService)
};

class KernelStartUp : public testkit::EngineFixture {
 protected:
  /// Two probes after the analytics and attribution services; `ready` is their forceInitialized.
  void Build(bool firstReady, bool secondReady) {
    scene = testkit::KernelScene::Build([&](testkit::KernelScene& s) {
      first = s.AddService<ProbeService>("First");
      second = s.AddService<SecondProbe>("Second");
      first->forceInitialized = firstReady;
      second->forceInitialized = secondReady;
      // Both probes need the analytics service so that each can check whether it came before them.
      first->analytics = second->analytics = s.analytics;
    });
    // The listener is added after the scene is built but before the first frame, the earliest at
    // which the kernel can load.
    tovan::Kernel::KernelLoaded().Add([this] { ++kernelLoaded; });
  }

  // Matches the line of any service, so 0 means that nobody was reported.
  int NotReadyLines() { return log().Count(" is not ready "); }

  testkit::KernelScene scene;
  ProbeService* first = nullptr;
  SecondProbe* second = nullptr;
  // Lives as long as the test, not the launch, so a test that builds twice counts both launches.
  int kernelLoaded = 0;
};

// A period ends on the frame at which the summed frame times pass 5 s; at 1/64 s frames that is the 321st frame of
// the period (the excess is dropped); the first period begins with the first frame after creation.
constexpr int kPeriodFrames = 321;
// Frames from the first one up to and including the end of the given period: period 3 ends on
// frame 963.
int PeriodEnd(int period) { return kPeriodFrames * period; }

TEST_F(KernelStartUp, ReadyServicesLoadOnTheFirstFrameAndRegisterOneSecondLaterWithAnalyticsLast) {
  Build(true, true);
  EXPECT_FALSE(tovan::Kernel::IsReady());

  Step();
  EXPECT_TRUE(tovan::Kernel::IsReady());
  EXPECT_EQ(kernelLoaded, 1);
  EXPECT_EQ(first->kernelLoadedCalls, 1);
  EXPECT_EQ(second->kernelLoadedCalls, 1);
  EXPECT_EQ(first->registers, 0);

  // Together with the step above this makes 64 frames; the delay ends on the 65th.
  RunFrames(63);  // 64 frames: one second after the frame of Start has not yet passed.
  EXPECT_EQ(first->registers, 0);
  EXPECT_FALSE(scene.analytics->IsRegistered());
  Step();
  EXPECT_EQ(first->registers, 1);
  EXPECT_EQ(second->registers, 1);
  EXPECT_TRUE(scene.analytics->IsRegistered());
  EXPECT_TRUE(scene.attribution->IsRegistered());
  // False for both probes means that analytics was still unregistered when each of them was, so it
  // came last.
  EXPECT_FALSE(first->analyticsRegisteredFirst);
  EXPECT_FALSE(second->analyticsRegisteredFirst);

  // Ten more seconds show that registration and the loaded step are not repeated.
  RunFor(10.0f);
  EXPECT_EQ(first->registers, 1);
  EXPECT_EQ(kernelLoaded, 1);
  EXPECT_EQ(first->kernelLoadedCalls, 1);
  EXPECT_EQ(NotReadyLines(), 0);
}

TEST_F(KernelStartUp, AnUnreadyServiceIsReportedFromTheThirdPeriodUntilTheTimeOut) {
  Build(true, false);
  const std::string line = "Service:Vorel kerneltest.SecondProbe is not ready SecondProbe";

  // Two whole periods, 642 frames, pass in silence before the first report.
  RunFrames(PeriodEnd(2));
  EXPECT_EQ(log().Count(line), 0);
  RunFrames(kPeriodFrames - 1);
  EXPECT_EQ(log().Count(line), 0) << "the third period ends on its 321st frame, not before";
  Step();
  EXPECT_EQ(log().Count(line), 1);
  // Periods four and five add one line each, bringing the count from 1 to 3.
  RunFrames(PeriodEnd(5) - PeriodEnd(3));
  EXPECT_EQ(log().Count(line), 3);
  EXPECT_FALSE(tovan::Kernel::IsReady());
  EXPECT_EQ(kernelLoaded, 0);
  EXPECT_TRUE(sdk::Analytics::EventsNamed("service_not_ready").empty());

  // Six periods are 1926 frames, about 30.1 seconds, the first period end past the 30-second
  // limit.
  RunFrames(PeriodEnd(6) - PeriodEnd(5));
  EXPECT_EQ(log().Count(line), 5) << "two lines at the time-out: the log pass and the posting pass";
  EXPECT_EQ(log().Count("time out CheckService ready"), 1);
  EXPECT_TRUE(tovan::Kernel::IsReady());
  // The time-out loads the kernel although a service is still unready.
  EXPECT_EQ(kernelLoaded, 1);
  auto posted = sdk::Analytics::EventsNamed("service_not_ready");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].parameters, (std::vector{sdk::Parameter::Text("name", "SecondProbe")}));

  // After the time-out the checks have stopped: no further lines, no second loaded step and no
  // second event.
  RunFor(40.0f);
  EXPECT_EQ(log().Count(line), 5);
  EXPECT_EQ(kernelLoaded, 1);
  EXPECT_EQ(sdk::Analytics::EventsNamed("service_not_ready").size(), 1u);
}

TEST_F(KernelStartUp, OnlyTheFirstUnreadyServiceIsReported) {
  Build(false, false);
  RunFrames(PeriodEnd(6));
  // Three lines from periods three to five and two at the time-out. The second probe is just as
  // unready but stays unmentioned, because the check ends at the first one it finds.
  EXPECT_EQ(log().Count("kerneltest.ProbeService is not ready ProbeService"), 5);
  EXPECT_EQ(log().Count("SecondProbe is not ready"), 0);
  EXPECT_TRUE(tovan::Kernel::IsReady());
}

TEST_F(KernelStartUp, ServiceThatTurnsReadyEndsTheWait) {
  Build(true, false);
  // Still inside the first period, so no line has been logged when the service turns ready.
  RunFor(3.0f);
  EXPECT_FALSE(tovan::Kernel::IsReady());
  second->SetInitialized(true);
  // Readiness is looked at each frame, so one step is enough and the period need not run out.
  Step();
  EXPECT_TRUE(tovan::Kernel::IsReady());
  EXPECT_EQ(kernelLoaded, 1);
  EXPECT_EQ(NotReadyLines(), 0);
}

TEST_F(KernelStartUp, NothingAdvancesAtTimeScaleZero) {
  Build(true, false);
  SetTimeScale(0.0f);
  // Long past every limit in real time, yet the periods, the time-out and the registration delay
  // all count scaled time.
  RunFor(120.0f);
  EXPECT_FALSE(tovan::Kernel::IsReady());
  EXPECT_EQ(NotReadyLines(), 0);
  EXPECT_EQ(first->registers, 0);
  EXPECT_FALSE(scene.analytics->IsRegistered());

  SetTimeScale(1.0f);
  // Just over the one-second registration delay, which starts to run only now.
  RunFor(1.1f);
  EXPECT_EQ(first->registers, 1);
  // Makes 31.1 scaled seconds in all, past the end of the sixth period at about 30.1.
  RunFor(30.0f);
  EXPECT_TRUE(tovan::Kernel::IsReady());
}

TEST_F(KernelStartUp, ServicesHearOfTheKernelLoadedStepAfterItsListenersInRegistrationOrder) {
  std::vector<std::string> journal;
  Build(true, false);
  first->journal = second->journal = &journal;
  tovan::Kernel::KernelLoaded().Add([&] { journal.push_back("listener"); });
  // The second probe never turns ready, so the step comes from the time-out, which these 31
  // seconds cover.
  RunFor(31.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"listener", "First", "Second"}))
      << "also after the time-out, and also the service that never became ready";
}

TEST_F(KernelStartUp, ListenersAddedAfterTheKernelLoadedStepNeverRun) {
  Build(true, true);
  // Both services are ready, so the loaded step has already happened when the listener is added;
  // it is not replayed for latecomers.
  Step();
  int late = 0;
  tovan::Kernel::KernelLoaded().Add([&] { ++late; });
  RunFor(2.0f);
  EXPECT_EQ(late, 0);
}

TEST_F(KernelStartUp, RelaunchRegistersAfresh) {
  Build(true, true);
  Step();
  ASSERT_TRUE(tovan::Kernel::IsReady());
  Relaunch();
  EXPECT_FALSE(tovan::Kernel::IsReady());
  // The registry belongs to the launch, so no service of the old scene can be found in the new
  // one.
  EXPECT_TRUE(tovan::Kernel::Services().empty());
  Build(true, true);
  // The two probes plus the analytics and attribution services.
  EXPECT_EQ(tovan::Kernel::Services().size(), 4u);
  Step();
  EXPECT_TRUE(tovan::Kernel::IsReady());
  // One loaded step for each launch; the counter is a member of the fixture and is not reset in
  // between.
  EXPECT_EQ(kernelLoaded, 2);
}

}  // namespace kerneltest
