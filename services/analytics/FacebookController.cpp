// FacebookController: results only through the callbacks; the access token is handed on, never written to a log.
#include "services/analytics/FacebookController.h"

#include "kernel/core/UIDebugLog.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "services/ads/AdsManager.h"

namespace tovan {
namespace {

constexpr const char* kPermission = "public_profile";
constexpr float kLogoutCheckSeconds = 0.1f;

// An empty text stands for "no token", which lets callers pass the result straight to a callback.
std::string CurrentToken() {
  const std::optional<sdk::AccessToken> token = sdk::SocialLogin::CurrentAccessToken();
  return token ? token->tokenString : std::string();
}

// The callbacks are optional, and calling an empty std::function throws, so each call goes through
// this test.
template <class F, class... Args>
void Tell(const F& callback, const Args&... args) {
  if (callback) callback(args...);
}

}  // namespace

// On a first start this returns before the service is initialised; OnInitComplete finishes the
// work later. If the SDK is already running, everything happens here at once, and the stored
// log-in is checked only when login is set.
void FacebookController::Register() {
  BaseService::Register();
  if (!sdk::SocialLogin::IsInitialized()) {
    // The SDK may call back after the controller is gone, so both callbacks test self before using
    // it.
    engine::Ref<FacebookController> self(this);
    sdk::SocialLogin::Init(
        [self] {
          if (self) self->OnInitComplete();
        },
        [self](bool isGameShown) {
          if (self) self->OnHideUnity(isGameShown);
        });
    return;
  }
  sdk::SocialLogin::ActivateApp();
  SetInitialized(true);
  if (login) CheckPlayFab();
}

void FacebookController::OnInitComplete() {
  if (!sdk::SocialLogin::IsInitialized()) {
    // A failed start still answers with an empty text, so whoever waits for the token is not left
    // waiting. The service is not marked initialised on this path.
    Tell(loggedReadyCallback, std::string());
    engine::Debug::Log("Failed to Initialize the Facebook SDK", this);
    return;
  }
  sdk::SocialLogin::ActivateApp();
  // Marked before CheckPlayFab, so a loggedReadyCallback handler already finds the service
  // initialised.
  SetInitialized(true);
  CheckPlayFab();
}

void FacebookController::OnHideUnity(bool isGameShown) {
  // What the game's time scale was (a paused game's 0 included) comes back when the game shows again.
  if (!isGameShown) {
    // Only the first of several hides stores the scale. With a scale of 0.5, hide, hide, show
    // stores 0.5 once and restores 0.5; storing on the second hide would keep the 0 set by the
    // first.
    if (!_timeScaleBeforeHidden) _timeScaleBeforeHidden = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    return;
  }
  // A show without an earlier hide has nothing stored and leaves the time scale alone.
  if (_timeScaleBeforeHidden) engine::Time::SetTimeScale(*_timeScaleBeforeHidden);
  _timeScaleBeforeHidden.reset();
}

void FacebookController::CheckPlayFab() {
  Tell(loggedReadyCallback, sdk::SocialLogin::IsLoggedIn() ? CurrentToken() : std::string());
}

void FacebookController::LoginWithFacebook() {
  engine::Debug::Log("LoginWithFacebook", this);
  AdsManager::SetAppLeaving(true);
  engine::Ref<FacebookController> self(this);
  sdk::SocialLogin::LogInWithReadPermissions({kPermission}, [self](const sdk::LoginResult& result) {
    if (self) self->OnLoginResult(result);
  });
}

// Success is judged by the SDK's log-in state, not by the result passed in. When nobody is logged
// in, no callback is told and _result keeps its former value.
void FacebookController::OnLoginResult(const sdk::LoginResult& result) {
  if (!sdk::SocialLogin::IsLoggedIn()) {
    UIDebugLog::Log("User cancelled login", LogType::Service);
    return;
  }
  // Listeners of loggedEvent hear of the log-in before onLoggingCallback receives the token.
  Tell(loggedEvent, true);
  _result = result;
  const std::optional<sdk::AccessToken> token = sdk::SocialLogin::CurrentAccessToken();
  engine::Debug::Log("Facebook user id: " + (token ? token->userId : std::string()), this);
  UIDebugLog::Log("Facebook log-in completed; the PlayFab log-in follows", LogType::Service);
  Tell(onLoggingCallback, CurrentToken());
}

void FacebookController::LogOut() {
  engine::Debug::Log("LogOut", this);
  if (!sdk::SocialLogin::IsLoggedIn()) return;
  sdk::SocialLogin::LogOut();
  // An earlier check that is still polling is stopped first; otherwise two quick log-outs would
  // tell the callbacks twice.
  _logoutCheck.Stop();
  _logoutCheck = StartCoroutine(CheckForSuccussfulLogout());
}

// The SDK's log-out may take effect later, so its state is polled and the callbacks run only once
// it reports nobody logged in. If that is already so at the first test, they run without a wait.
engine::Routine FacebookController::CheckForSuccussfulLogout() {
  while (sdk::SocialLogin::IsLoggedIn()) co_await engine::WaitForSeconds{kLogoutCheckSeconds};
  Tell(loggedEvent, false);
  Tell(loggedOutCallback);
}

}  // namespace tovan
