// FacebookController: the social log-in service: starts the social SDK, reports the app's activation, logs the player
// in with the public profile and out, and hands the access token to whoever waits for it through its callbacks.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kernel/core/BaseService.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/SocialLogin.h"
#include "services/analytics/AppFlyerController.h"

namespace tovan {

class FacebookController : public BaseService {
 public:
  TOVAN_TYPE(FacebookController, BaseService)

  /// Checks the stored log-in at registration when the SDK had started before.
  bool login = false;
  /// Told the current token when a stored log-in is valid, else an empty text.
  std::function<void(const std::string&)> loggedReadyCallback;
  /// Told the token after an interactive log-in succeeded.
  std::function<void(const std::string&)> onLoggingCallback;
  /// Told when a log-out has completed.
  std::function<void()> loggedOutCallback;
  /// Told true after a log-in succeeded, false after a log-out completed.
  std::function<void(bool)> loggedEvent;

  void Register() override;
  void LoginWithFacebook();
  void LogOut();
  /// Tells loggedReadyCallback the current token, or an empty text when nobody is logged in.
  void CheckPlayFab();

 private:
  void OnInitComplete();
  /// The SDK's screen hides the game (the time scale is kept and set to 0) or shows it again (restored).
  void OnHideUnity(bool isGameShown);
  void OnLoginResult(const sdk::LoginResult& result);
  engine::Routine CheckForSuccussfulLogout();

  std::optional<sdk::LoginResult> _result;
  std::optional<float> _timeScaleBeforeHidden;
  engine::Coroutine _logoutCheck;
};

}  // namespace tovan

namespace VorelZem {
/// The customer-id generator, under its second name.
using Util = tovan::AppFlyerController::Util;
}  // namespace VorelZem
