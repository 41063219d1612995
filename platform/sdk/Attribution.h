// Attribution: the simulated attribution SDK: start-up with a developer key, customer user id, events with text
// maps, ad revenue, cross-promotion, conversion callbacks through the dispatcher. Safe to call from any thread.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/sdk/TextMap.h"

namespace engine {
class Object;
}

namespace sdk {

/// The mediation platform an ad-revenue report comes through.
TOVAN_ENUM(MediationNetwork, int, GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3, Custom = 100)

/// The receiver of conversion data and app-open attribution, called on the main thread.
struct ConversionCallbacks {
  std::function<void(const std::string& data)> conversionDataSuccess;
  std::function<void(const std::string& error)> conversionDataFail;
  std::function<void(const std::string& data)> appOpenAttribution;
  std::function<void(const std::string& error)> appOpenAttributionFailure;
};

struct AttributionEvent {
  std::string name;
  TextMap values;
};

struct AdRevenueReport {
  std::string network;
  MediationNetwork mediation = MediationNetwork::Custom;
  double revenue = 0.0;
  std::string currency;
  TextMap values;
};

struct CrossPromotion {
  /// "click" (attributed and the store page opened) or "impression".
  std::string kind;
  std::string appId;
  std::string campaign;
  TextMap values;
};

class Attribution {
 public:
  static void SetCustomerUserId(std::string_view id);
  static void SetIsDebug(bool debug);
  /// The key and the app id are kept for the session only, never written to any log.
  static void InitSDK(std::string_view devKey, std::string_view appId, ConversionCallbacks callbacks);
  static void StartSDK();
  /// Starts the ad-revenue module.
  static void StartAdRevenue();
  static void SendEvent(std::string_view name, std::span<const TextEntryView> values);
  static void SendEvent(std::string_view name, const TextMap& values);
  static void LogAdRevenue(const AdRevenueReport& report);
  /// Attributes a cross-promotion click and opens the promoted app's store page.
  static void AttributeAndOpenStore(std::string_view appId, std::string_view campaign, const TextMap& values,
                                    const engine::Object* host);
  static void RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign, const TextMap& values);
  /// The SDK's own logger (kept by the SDK, not the engine's log).
  static void Log(std::string_view text);

  // ---- Simulation: deliveries and records ----
  /// Hands conversion data (or its failure, or app-open attribution) to the receiver at the next frame.
  static void DeliverConversionData(std::string json);
  static void DeliverConversionFailure(std::string error);
  static void DeliverAppOpenAttribution(std::string data);
  static void DeliverAppOpenAttributionFailure(std::string error);

  static std::vector<AttributionEvent> Events();
  static std::vector<std::string> EventNames();
  static std::vector<AdRevenueReport> AdRevenueReports();
  static std::vector<CrossPromotion> CrossPromotions();
  static std::vector<std::string> SdkLog();
  /// Every call in order ("SetCustomerUserId <id>", "SetIsDebug false", "InitSDK", "StartSDK", "StartAdRevenue",
  /// "SendEvent <name>", "LogAdRevenue <network>", ...); the key and app id never appear.
  static std::vector<std::string> Calls();
  static std::string DevKey();
  static std::string AppId();
  static std::string CustomerUserId();
  static bool IsDebug();
  static bool IsStarted();
  static void Reset();
};

}  // namespace sdk
