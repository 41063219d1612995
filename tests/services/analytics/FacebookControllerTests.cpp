// The social log-in service on the simulated SDK: start-up and the stored log-in, the interactive log-in with its
// callbacks, the log-out that the SDK shows some frames later, and the game's time scale while the SDK covers it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/core/UIDebugLog.h"
#include "platform/engine/Time.h"
#include "platform/sdk/SocialLogin.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FacebookController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/KernelScene.h"

namespace {

using tovan::FacebookController;

// Builds a kernel scene around the log-in service, scripts the simulated SDK's answers and
// collects what the service's callbacks report in the fixture's lists. What the service asked of
// the SDK is read from the SDK's own record of calls. A stored log-in or a failing start must be
// scripted before Build, because Build already runs through start-up. The outcome of an
// interactive log-in is scripted after it, just before the request.
constexpr const char* kToken = "EAAB-secret-token-42";

class SocialLogIn : public testkit::EngineFixture {
 protected:
  void Build(bool login = false) {
    scene = testkit::KernelScene::Build([&](testkit::KernelScene& k) {
      // The callbacks are attached while the scene is being built, ahead of registration, so the
      // token told at start-up is not missed.
      service = k.AddService<FacebookController>("Social");
      service->login = login;
      service->loggedReadyCallback = [this](const std::string& token) { ready.push_back(token); };
      service->onLoggingCallback = [this](const std::string& token) { loggedIn.push_back(token); };
      service->loggedOutCallback = [this] { ++loggedOut; };
      service->loggedEvent = [this](bool in) { events.push_back(in); };
    });
    RunFor(1.5f);  // registered a second after start
  }

  testkit::KernelScene scene;
  // Points at the service in the current scene and is set anew by Build, so after a Relaunch it
  // must not be used before the next Build.
  FacebookController* service = nullptr;
  std::vector<std::string> ready;
  std::vector<std::string> loggedIn;
  std::vector<bool> events;
  int loggedOut = 0;
};

TEST_F(SocialLogIn, AStartThroughTheCompletionHandlerAlwaysTellsTheStoredLogIn) {
  sdk::SocialLogin::SetStoredLogin({kToken, "42"});
  Build();
  EXPECT_TRUE(service->Initialized());
  // Told exactly once, even though Build left the service's login flag off.
  EXPECT_EQ(ready, (std::vector<std::string>{kToken}));
  EXPECT_EQ(sdk::SocialLogin::Calls(), (std::vector<std::string>{"Init", "ActivateApp"}));
}

TEST_F(SocialLogIn, AFailedStartTellsAnEmptyTokenAndLeavesReadinessToTheKernel) {
  sdk::SocialLogin::ScriptInit(false);
  Build();
  // A listener hears about the failure too, as an empty token. ActivateApp is missing from the
  // calls below because it follows a successful start.
  EXPECT_EQ(ready, (std::vector<std::string>{""}));
  EXPECT_TRUE(log().Contains("Failed to Initialize the Facebook SDK"));
  EXPECT_EQ(sdk::SocialLogin::Calls(), (std::vector<std::string>{"Init"}));
}

TEST_F(SocialLogIn, ALogInAsksThePublicProfileAndASuccessTellsTheTokenWithoutLoggingIt) {
  Build();
  sdk::SocialLogin::ScriptLogin(sdk::LoginOutcome::Succeeds({kToken, "42"}));
  service->LoginWithFacebook();
  // Raised before a frame has run. While this guard is up, the interstitial gate refuses requests.
  EXPECT_TRUE(tovan::AdsManager::AppLeaving());
  RunFor(1.0f);
  EXPECT_EQ(sdk::SocialLogin::AskedPermissions(), (std::vector<std::vector<std::string>>{{"public_profile"}}));
  EXPECT_EQ(events, (std::vector<bool>{true}));
  EXPECT_EQ(loggedIn, (std::vector<std::string>{kToken}));
  // The user id may be logged. The token ends in the same digits, so it takes the next check to
  // show that this match is not the token.
  EXPECT_TRUE(log().Contains("42"));
  EXPECT_EQ(log().Count(kToken), 0);
  // The debug log on screen keeps its own lines, so it is searched separately from the engine's
  // log.
  for (const tovan::UIDebugLog::LogData& line : tovan::UIDebugLog::logs())
    EXPECT_EQ(line.Mess.find(kToken), std::string::npos) << line.Mess;
}

TEST_F(SocialLogIn, ACancelledLogInIsLoggedAndTellsNobody) {
  Build();
  sdk::SocialLogin::ScriptLogin(sdk::LoginOutcome::Cancels());
  service->LoginWithFacebook();
  RunFor(1.0f);
  EXPECT_TRUE(log().Contains("User cancelled login"));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(loggedIn.empty());
}

TEST_F(SocialLogIn, TheTimeScaleTheGameHadComesBackWhenTheLogInScreenCloses) {
  // Restoring a fixed 1 would pass the first value and fail for 0.5 and for a game already paused
  // at 0.
  for (float scale : {1.0f, 0.5f, 0.0f}) {
    SCOPED_TRACE(scale);
    Build();
    SetTimeScale(scale);
    service->LoginWithFacebook();
    // Two frames are enough for the log-in screen to cover the game; the full second after that
    // lets it close.
    RunFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "covered";
    RunFor(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), scale) << "a paused game stays paused";
    Relaunch();
  }
}

TEST_F(SocialLogIn, ALogOutIsCheckedEveryTenthOfASecondUntilTheSdkShowsIt) {
  sdk::SocialLogin::SetStoredLogin({kToken, "42"});
  // The SDK goes on reporting the user for 20 frames after the request.
  sdk::SocialLogin::SetLogoutFrames(20);
  Build();
  service->LogOut();
  // A second call while the first check is still waiting must not lead to a second report.
  service->LogOut();
  // 15 frames are fewer than the 20 scripted, so reporting now would be too early.
  RunFrames(15);
  EXPECT_EQ(loggedOut, 0) << "the SDK still reports the user";
  RunFor(0.5f);
  EXPECT_EQ(events, (std::vector<bool>{false}));
  EXPECT_EQ(loggedOut, 1) << "two calls leave one checking routine";
}

TEST_F(SocialLogIn, ALogOutWithNobodyLoggedInOnlyLogs) {
  Build();
  service->LogOut();
  RunFor(1.0f);
  EXPECT_TRUE(log().Contains("LogOut"));
  // The list ends with the start-up calls: with no user present the SDK is not asked to log out,
  // and no callback fires.
  EXPECT_EQ(sdk::SocialLogin::Calls(), (std::vector<std::string>{"Init", "ActivateApp"}));
  EXPECT_EQ(loggedOut, 0);
}

}  // namespace
