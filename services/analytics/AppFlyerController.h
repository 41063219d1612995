// AppFlyerController: the attribution service: starts the attribution SDK with the app's key, gives the install a
// stable customer user id (also the analytics and crash-report user id), forwards the install's first conversion
// data to analytics as one event, and sends the program's attribution events.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kernel/services/AttributionService.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/TextMap.h"

namespace tovan {

class AppFlyerController : public AttributionService {
 public:
  TOVAN_TYPE(AppFlyerController, AttributionService)

  /// The SDK's developer key; empty here, since configuration supplies it (see AttributionConfig).
  std::string devKey;
  /// The app's id in the Android store; configuration may supply it instead.
  std::string appID_GP;
  /// Ids of the other stores; not used on Android.
  std::string appID_IOS;
  std::string UWPAppID;
  bool isDebug = false;

  /// The install's customer user id ("CustomerUserId"); made on the first read and never changed.
  static std::string CustomerUserId();
  static void SetCustomerUserId(const std::string& id);
  /// True once the first conversion data has been forwarded ("ConversionLogged" is 1).
  static bool ConversionLogged();
  static void SetConversionLogged(bool logged);
  static constexpr bool getConversionData = true;

  /// One forwarded conversion value.
  struct Parameter {
    sdk::Parameter Param;
    /// The key's priority: 0 kept first, 2 dropped first.
    int order = 0;
    /// key=value, for the console.
    std::string log;
  };

  class Util {
   public:
    static constexpr std::string_view AUTO_ID_ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int AUTO_ID_LENGTH = 24;
    /// Unix milliseconds (UTC), "-", then 24 random characters of the alphabet.
    static std::string generateVorelZemUserID();
    static std::string _AutoId();
  };

  /// Starts the SDK; reports ready two seconds later.
  void Register() override;
  void SendEvent(std::string_view eventName, const sdk::TextMap& eventValues) override;
  void SendEvent(std::string_view eventName, std::span<const sdk::TextEntryView> eventValues) override;
  void SendEvent(std::string_view eventName) override;
  /// The priority of a conversion-data key: 1 for the sub-parameter and flag keys, 2 for click details, else 0.
  static int GetPrior(std::string_view compare);
  /// No key was configured: the SDK runs on the dummy key.
  bool IsSimulated() const { return _simulated; }

  // The SDK's callbacks.
  virtual void onConversionDataSuccess(const std::string& conversionData);
  virtual void onConversionDataFail(const std::string& error);
  virtual void onAppOpenAttribution(const std::string& attributionData);
  virtual void onAppOpenAttributionFailure(const std::string& error);

 private:
  engine::Routine ReportInitialized();
  engine::Routine SetUserIdsWhenReady();
  engine::Routine ForwardConversion(std::string conversionData);

  bool _simulated = false;
};

}  // namespace tovan
