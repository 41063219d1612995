// FireBaseController: the analytics service: checks the SDK can run, starts analytics and remote configuration,
// fetches the installation id, and is the one entry point for analytics events, user properties, standard
// virtual-currency events, ad revenue and crash-report lines. Until its SDK check has succeeded nothing is sent and
// an error line is logged instead.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"
#include "kernel/remote/RemoteConfigController.h"
#include "kernel/services/AnalyticsService.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/App.h"
#include "platform/sdk/Installations.h"
#include "platform/sdk/Task.h"
#include "services/analytics/CustomGetTrackingScript.h"

namespace tovan {

class FireBaseController : public AnalyticsService {
 public:
  TOVAN_TYPE(FireBaseController, AnalyticsService)

  /// May rewrite the parameters of ad events; optional.
  engine::Ref<CustomGetTrackingScript> customTrackingScript;
  /// The analytics installation id once fetched; empty until then.
  std::string FirebaseInstanceId;
  /// The installations SDK, taken at initialisation.
  sdk::Installations* installations = nullptr;

  /// The result of the dependency check (unavailable for another reason until it has run).
  static sdk::DependencyStatus dependencyStatus();
  /// True only once the dependency check reported the SDKs available.
  static bool DependencyStatusAvailable();
  sdk::App& App() const { return sdk::App::DefaultInstance(); }

  /// Reports ready at once, starts the dependency check and hooks the first remote-configuration Ready.
  void Register() override;
  /// Remote defaults to inject before the controller's own; none here.
  virtual std::optional<RemoteDefaultMap> defaultConfig() const { return std::nullopt; }
  /// Runs one frame after the first remote-configuration Ready.
  virtual void OnRemoteFetched() {}
  /// Analytics on, "app_loading" (and "my_first_open" once per install), remote defaults and the first fetch, the
  /// installation id, the messaging listeners.
  virtual void InitializeFirebase();
  /// The typed analytics records queued until now go out.
  void OnRemoteConfigActivated() override;

  // Events. While the SDK is unavailable each logs "Firebase Not ready to log event" and the game time instead.
  void LogEvent(std::string_view eventName) override;
  void LogEventName(std::string_view eventName);
  void LogEvent(EventNameEnum eventName) override;
  void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view text) override;
  void LogEvent(std::string_view eventName, std::string_view paramName, const char* text) {
    LogEvent(eventName, paramName, std::string_view(text));
  }
  void LogEvent(std::string_view eventName, std::string_view paramName, int value);
  void LogEvent(std::string_view eventName, std::string_view paramName, float value);
  void LogEvent(std::string_view eventName, const sdk::Parameter& parameter);
  void LogEvent(std::string_view eventName, std::span<const sdk::Parameter> parameters);
  void LogEvent(EventNameEnum eventName, std::span<const LogParameter> parameters) override;
  void LogEvent(std::string_view eventName, std::span<const LogParameter> parameters) override;
  /// Silent (no error line) while the SDK is unavailable.
  void LogEvent(std::string_view eventName, const LogParameter& parameter);

  void SetUserProperty(std::string_view property, std::string_view value) override;
  void SetScreenView(std::string_view screenName, std::string_view screenClass);
  /// Stores the level and mode, then sets the user property "level".
  void SetUserLevel(int level, const std::string& mode);
  void EventEarnVirtualCurrency(std::string_view currency, int amount, std::string_view placement);
  void EventSpendVirtualCurrency(std::string_view itemName, int amount, std::string_view currency,
                                 std::string_view placement) override;
  void EventLevelUp(std::string_view character, int level);
  /// `adType` is an AdTypeLog member's name; the placement follows from it.
  void LogFirebaseRevenue(AdsPlatform platform, std::string_view adNetwork, double revenue, std::string_view precision,
                          std::string_view adType, std::string_view currencyCode);
  /// The parameters of an ad event: `input` itself, or the tracking script's rewrite of it kept in `rewritten` when
  /// there is a script.
  std::span<const LogParameter> GetAdmobParameter(int step, std::span<const LogParameter> input, AdTypeLog adType,
                                                  std::vector<LogParameter>& rewritten);

  void LogCrash(std::string_view message);
  void LogCrashException(const std::exception& exception);

  /// Starts fetching the installation id; the id is stored when the task completes.
  sdk::Task<std::string> GetIdAsync();
  /// Logs the outcome of an SDK task; true only for a completed one.
  template <class T>
  static bool LogTaskCompletion(const sdk::Task<T>& task, std::string_view operation) {
    return LogTaskOutcome(task.Status(), task.Errors(), operation);
  }
  /// True once the SDK may be called.
  static bool Available();

 protected:
  void OnDestroy() override;

 private:
  static bool LogTaskOutcome(sdk::TaskStatus status, const std::vector<sdk::TaskError>& errors,
                             std::string_view operation);
  /// True when the SDK may be called; otherwise logs `notReadyText` and the game time.
  static bool Available(std::string_view notReadyText);
  void OnDependencyChecked(sdk::DependencyStatus status);
  void InitFireBaseAnalytics();
  void ListenToMessaging();
  engine::Routine WaitToLog();
  engine::Routine HandlerRemote();

  std::vector<std::uint64_t> _messagingListeners;
};

}  // namespace tovan
