// The device facts the kernel reports: the segment from memory, the frame-rate statistic, and the system user
// properties sent once per installation.
#include <gtest/gtest.h>

#include "kernel/core/Kernel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/RemoteConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace kerneltest {

using tovan::DeviceSegment;
using KernelDevice = testkit::EngineFixture;

// Each launch gets one memory size; the sizes lie on both sides of every segment boundary.
TEST_F(KernelDevice, TheSegmentFollowsWholeGigabytesOfMemory) {
  struct Case {
    int megabytes;
    int ram;
    DeviceSegment segment;
  };
  // A gigabyte counts as 1000 megabytes and the remainder is dropped: 2999 gives 2, 3000 gives 3.
  // Dividing by 1024 would turn 3000 into 2 and move it to the lower segment.
  const Case cases[] = {
      {0, 0, DeviceSegment::low_end},           {2999, 2, DeviceSegment::low_end},
      {3000, 3, DeviceSegment::mid_range_low},  {4999, 4, DeviceSegment::mid_range_low},
      {5000, 5, DeviceSegment::mid_range_high}, {6999, 6, DeviceSegment::mid_range_high},
      {7000, 7, DeviceSegment::high_end},       {16384, 16, DeviceSegment::high_end},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh launch, and the memory size is set before the scene is built so that
    // the kernel starts with it.
    Relaunch();
    engine::SystemInfo::SetSystemMemorySize(c.megabytes);
    testkit::KernelScene::Build();
    Step();
    EXPECT_EQ(tovan::Kernel::ram(), c.ram) << c.megabytes;
    EXPECT_EQ(tovan::Kernel::segment(), c.segment) << c.megabytes;
  }
}

// Reads the whole log of the launch, so the counts add up: a second post makes the size 2, not 1.
std::vector<sdk::LoggedEvent> Statistics() { return sdk::Analytics::EventsNamed("statistics"); }

TEST_F(KernelDevice, TheFrameRateIsPostedEvery18000FramesWhileReady) {
  testkit::KernelScene::Build();
  const float frame = 1.0f / 61.0f;
  // Stops one frame short of the posting frame, so the single step below is the one that must
  // post.
  RunFrames(17999, frame);
  EXPECT_TRUE(Statistics().empty());
  Step(frame);
  auto posted = Statistics();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].parameters, (std::vector{sdk::Parameter::Text("fps_value", "60")}))
      << "61 frames a second, rounded down to a multiple of 3";
  // By the end of this run the smoothed rate has settled at 64, which rounds down to 63. An
  // average over both runs would be about 62.5 and give 60.
  RunFrames(18000, 1.0f / 64.0f);
  posted = Statistics();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[1].parameters[0], sdk::Parameter::Text("fps_value", "63"));
}

TEST_F(KernelDevice, NoFrameRateBeforeTheKernelIsReady) {
  testkit::KernelScene::Build(
      [](testkit::KernelScene& s) { s.AddService<tovan::BaseService>("Unready")->forceInitialized = false; });
  // Scaled time stands still, so the start-up time-out never comes; frames still count.
  SetTimeScale(0.0f);
  // The same number of frames that brings a post in the test above, so the missing event is due to
  // the kernel not being ready.
  RunFrames(18000);
  EXPECT_FALSE(tovan::Kernel::IsReady());
  EXPECT_TRUE(Statistics().empty());
}

TEST_F(KernelDevice, NoFrameRateFromFramesOfNoTime) {
  testkit::KernelScene::Build();
  // Start-up and the analytics check come first, so that neither can be the reason why nothing is
  // posted.
  RunFor(2.0f);
  ASSERT_TRUE(tovan::FireBaseController::DependencyStatusAvailable());
  // A long run of empty frames brings the smoothed frame time down to 0 (its float underflows).
  RunFrames(18000 - static_cast<int>(engine::Time::frameCount() % 18000), 0.0f);
  // The run above ends on a frame count divisible by 18000: had 128 frames passed already, it
  // would add 17872. The posting frame is therefore reached, and the zero frame time alone
  // withholds the event.
  EXPECT_TRUE(Statistics().empty());
  EXPECT_TRUE(log().Problems().empty());
}

// Keeps the calls in order and with repeats, so a property sent twice would show up as an extra
// pair.
std::vector<std::pair<std::string, std::string>> SystemProperties() {
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& [name, value] : sdk::Analytics::UserPropertyCalls()) {
    if (name == "system_memory" || name == "device_segment") found.emplace_back(name, value);
  }
  return found;
}

TEST_F(KernelDevice, SystemPropertiesAreSentAtTheFirstSuccessfulFetchOfTheInstallationOnly) {
  engine::SystemInfo::SetSystemMemorySize(5500);
  testkit::KernelScene::Build();
  RunFor(3.0f);
  using Properties = std::vector<std::pair<std::string, std::string>>;
  // 5500 megabytes count as 5 whole gigabytes, which lies in the 5 to 6 range of mid_range_high.
  EXPECT_EQ(SystemProperties(), (Properties{{"system_memory", "5"}, {"device_segment", "mid_range_high"}}));

  // A relaunch clears the recorded calls but keeps what the installation has stored, so the kernel
  // can tell that the properties were already sent.
  Relaunch();
  testkit::KernelScene::Build();
  RunFor(3.0f);
  // Without this check the empty list below could merely mean that the second launch never
  // completed a fetch.
  ASSERT_TRUE(tovan::FireBaseController::FireBaseRemoteReady());
  EXPECT_TRUE(SystemProperties().empty());
}

TEST_F(KernelDevice, AFailedFetchSendsNoSystemPropertiesUntilOneSucceeds) {
  // Scripted before the scene is built, so that the fetch made during start-up is the one that
  // fails.
  sdk::RemoteConfig::DefaultInstance().ScriptFetch(sdk::FetchScript::Faulted());
  testkit::KernelScene::Build();
  RunFor(3.0f);
  EXPECT_TRUE(SystemProperties().empty());
  // A pause in a new 300-second period fetches again, and this time it succeeds.
  RunFor(300.0f);
  engine::Application::Leave();
  engine::Application::Return();
  RunFor(2.0f);
  // One call for each of the two properties: the failed fetch did not use up the single sending.
  EXPECT_EQ(SystemProperties().size(), 2u);
}

}  // namespace kerneltest
