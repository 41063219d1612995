// AnalyticsService: the analytics service as the kernel sees it: the events and user properties the layers below
// the vendor services post, the remote-configuration controller it starts, and the class-wide state they read (the
// remote configuration's readiness, the stored level and mode). The vendor analytics controller derives from it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"
#include "platform/engine/Ref.h"

namespace tovan {

class RemoteConfigController;

class AnalyticsService : public BaseService {
 public:
  TOVAN_TYPE(AnalyticsService, BaseService)

  engine::Ref<RemoteConfigController> remoteConfigController;

  /// True once a remote-configuration fetch has succeeded and been activated.
  static bool FireBaseRemoteReady();
  static void SetFireBaseRemoteReady(bool ready);
  /// The stored player level ("user_property_level"; 0 when absent).
  static int UserPropertyLevel();
  static void SetUserPropertyLevel(int level);
  /// The stored play mode ("user_property_mode"; empty when absent).
  static std::string UserPropertyMode();
  static void SetUserPropertyMode(const std::string& mode);

  /// The remote-configuration controller's Ready signal.
  BooleanAction& RemoteConfigReady();

  virtual void LogEvent(std::string_view eventName) = 0;
  virtual void LogEvent(EventNameEnum eventName) = 0;
  virtual void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view text) = 0;
  virtual void LogEvent(EventNameEnum eventName, std::span<const LogParameter> parameters) = 0;
  virtual void LogEvent(std::string_view eventName, std::span<const LogParameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view property, std::string_view value) = 0;
  virtual void EventSpendVirtualCurrency(std::string_view itemName, int amount, std::string_view currency,
                                         std::string_view placement) = 0;
  /// A remote-configuration fetch was activated: records held back until then may go out.
  virtual void OnRemoteConfigActivated() = 0;
};

}  // namespace tovan
