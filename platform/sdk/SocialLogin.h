// SocialLogin: the simulated social log-in SDK: start-up with a completion and a game-visibility handler, app
// activation, the current access token, an interactive log-in through the SDK's own screen (which covers the game)
// and a log-out that takes some frames to show. Results reach the main thread through the dispatcher.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct AccessToken {
  std::string tokenString;
  std::string userId;
};

struct LoginResult {
  bool cancelled = false;
  /// Set when the log-in failed.
  std::string error;
};

/// The outcome of the next interactive log-in.
struct LoginOutcome {
  enum class Kind { Success, Cancel, Error } kind = Kind::Success;
  AccessToken token{"sim-token-0123456789", "100000000000001"};

  static LoginOutcome Succeeds(AccessToken token) { return {Kind::Success, std::move(token)}; }
  static LoginOutcome Cancels() { return {Kind::Cancel, {}}; }
  static LoginOutcome Fails() { return {Kind::Error, {}}; }
};

class SocialLogin {
 public:
  /// Starts the SDK; `onInitComplete` runs at a later frame. `onHideUnity` hears false when the SDK's screen covers
  /// the game and true when the game shows again.
  static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity);
  static bool IsInitialized();
  static void ActivateApp();
  static bool IsLoggedIn();
  /// The token of the logged-in user, if any.
  static std::optional<AccessToken> CurrentAccessToken();
  /// Opens the SDK's log-in screen; the result comes at a later frame, after the screen closes.
  static void LogInWithReadPermissions(std::vector<std::string> permissions,
                                       std::function<void(const LoginResult&)> callback);
  /// Logs out; IsLoggedIn stays true for the scripted number of frames.
  static void LogOut();

  // ---- Simulation ----
  static void ScriptInit(bool succeeds);
  static void ScriptLogin(LoginOutcome outcome);
  /// A user logged in at an earlier launch.
  static void SetStoredLogin(AccessToken token);
  static void SetLogoutFrames(int frames);
  /// Real seconds the log-in screen covers the game.
  static void SetScreenSeconds(double seconds);
  /// The permissions of every log-in asked, in order.
  static std::vector<std::vector<std::string>> AskedPermissions();
  /// "Init", "ActivateApp", "LogInWithReadPermissions", "LogOut" in order.
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk
