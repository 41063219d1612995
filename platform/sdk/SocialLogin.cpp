// SocialLogin: the state behind one lock; the log-in screen runs on the frame loop's real-time timers and the
// log-out counts frames at the frame loop's input phase.
#include "platform/sdk/SocialLogin.h"

#include <utility>

#include "platform/engine/Dispatcher.h"
#include "platform/engine/FrameHooks.h"
#include "platform/sdk/Delivery.h"
#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

// Simulates a social log-in service whose whole state sits in one shared, locked struct. Public
// calls record themselves or change the script, while handlers run later from dispatcher posts,
// outside the lock. A log-in hides the game, waits for the screen time, applies the scripted
// outcome, then posts the game's return and the result. A log-out only starts a countdown, and a
// frame hook removes the token when it runs out.
struct SocialState {
  bool initSucceeds = true;
  bool initialized = false;
  LoginOutcome nextLogin;
  std::optional<AccessToken> token;
  int logoutFrames = 3;
  /// Frames left until a log-out shows; -1 while none runs.
  int logoutLeft = -1;
  double screenSeconds = 0.5;
  std::function<void(bool)> onHideUnity;
  std::vector<std::vector<std::string>> permissions;
  std::vector<std::string> calls;
};

// The mutex is not recursive, so `f` must not call Locked or anything that does, such as Record.
template <class F>
auto Locked(F&& f) {
  return detail::Shared<SocialState>().Locked(std::forward<F>(f));
}

void Record(std::string call) {
  Locked([&](SocialState& state) { state.calls.push_back(std::move(call)); });
}

void CountLogoutFrame() {
  Locked([](SocialState& state) {
    if (state.logoutLeft < 0) return;
    // Tests before decrementing: from 3, three frames leave 2, 1 and 0, and the fourth clears the
    // token and leaves -1, which means idle.
    if (state.logoutLeft-- == 0) state.token.reset();
  });
}

void InstallFrameCount() {
  // The static initializer adds the hook only once; a second hook would make the countdown run
  // twice as fast.
  static const bool installed = [] {
    engine::FrameHooks::Add(engine::FramePhase::Input, CountLogoutFrame);
    return true;
  }();
  (void)installed;
}

void TellVisibility(bool shown) {
  engine::Dispatcher::Post([shown] {
    // The handler is looked up when the post runs, then copied out so that it can call back into
    // SocialLogin without deadlock.
    auto handler = Locked([](SocialState& state) { return state.onHideUnity; });
    if (handler) handler(shown);
  });
}

}  // namespace

void SocialLogin::Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity) {
  Record("Init");
  Locked([&](SocialState& state) { state.onHideUnity = std::move(onHideUnity); });
  engine::Dispatcher::Post([onInitComplete = std::move(onInitComplete)] {
    // The scripted result is read here, so ScriptInit still counts until this post runs. The
    // completion is called on failure too, so callers must check IsInitialized.
    Locked([](SocialState& state) { state.initialized = state.initSucceeds; });
    if (onInitComplete) onInitComplete();
  });
}

bool SocialLogin::IsInitialized() {
  return Locked([](SocialState& state) { return state.initialized; });
}

void SocialLogin::ActivateApp() { Record("ActivateApp"); }

bool SocialLogin::IsLoggedIn() {
  return Locked([](SocialState& state) { return state.token.has_value(); });
}

std::optional<AccessToken> SocialLogin::CurrentAccessToken() {
  return Locked([](SocialState& state) { return state.token; });
}

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           std::function<void(const LoginResult&)> callback) {
  Record("LogInWithReadPermissions");
  const double seconds = Locked([&](SocialState& state) {
    state.permissions.push_back(std::move(permissions));
    return state.screenSeconds;
  });
  TellVisibility(false);
  DeliverAfter(seconds, [callback = std::move(callback)] {
    // The outcome is read when the screen closes, so ScriptLogin can still change it while the
    // screen is up. It is not used up and also decides later log-ins until replaced or reset.
    LoginResult result = Locked([](SocialState& state) {
      LoginResult made;
      switch (state.nextLogin.kind) {
        case LoginOutcome::Kind::Success:
          // The token is stored before the result is posted; a cancel or an error leaves an
          // existing token in place.
          state.token = state.nextLogin.token;
          break;
        case LoginOutcome::Kind::Cancel:
          made.cancelled = true;
          break;
        case LoginOutcome::Kind::Error:
          made.error = "The log-in failed.";
          break;
      }
      return made;
    });
    TellVisibility(true);
    engine::Dispatcher::Post([callback, result] {
      if (callback) callback(result);
    });
  });
}

void SocialLogin::LogOut() {
  Record("LogOut");
  InstallFrameCount();
  Locked([](SocialState& state) {
    // Without a token nothing starts, and a repeated call during a countdown does not restart it.
    if (state.token && state.logoutLeft < 0) state.logoutLeft = state.logoutFrames;
  });
}

void SocialLogin::ScriptInit(bool succeeds) {
  Locked([&](SocialState& state) { state.initSucceeds = succeeds; });
}

void SocialLogin::ScriptLogin(LoginOutcome outcome) {
  Locked([&](SocialState& state) { state.nextLogin = std::move(outcome); });
}

void SocialLogin::SetStoredLogin(AccessToken token) {
  Locked([&](SocialState& state) { state.token = std::move(token); });
}

// Read when LogOut starts a countdown, so a running one keeps its length.
void SocialLogin::SetLogoutFrames(int frames) {
  Locked([&](SocialState& state) { state.logoutFrames = frames; });
}

// Read when a log-in starts, so a screen already open keeps its time.
void SocialLogin::SetScreenSeconds(double seconds) {
  Locked([&](SocialState& state) { state.screenSeconds = seconds; });
}

std::vector<std::vector<std::string>> SocialLogin::AskedPermissions() {
  return Locked([](SocialState& state) { return state.permissions; });
}

std::vector<std::string> SocialLogin::Calls() {
  return Locked([](SocialState& state) { return state.calls; });
}

void SocialLogin::Reset() { detail::Shared<SocialState>().Reset(); }

}  // namespace sdk
