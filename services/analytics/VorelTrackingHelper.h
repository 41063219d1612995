// VorelTrackingHelper: the queue of typed analytics records posted before analytics was ready, the ad-network
// name table and the cross-promotion calls.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/analytics/AnalyticsNames.h"
#include "platform/sdk/TextMap.h"

namespace engine {
class Object;
}

namespace Vorel {
class BaseVorelAnalyticLog;
}

namespace tovan {

class VorelTrackingHelper {
 public:
  /// Most records the queue holds; past it the oldest is dropped, with a log line.
  static constexpr std::size_t MaxQueued = 1000;

  /// Queues a copy of the record (to send its attribution copy too when `postAf`) unless analytics is ready; true
  /// when it was queued. Safe from any thread.
  static bool QueueIfNotReady(const Vorel::BaseVorelAnalyticLog& record, bool postAf);
  /// When analytics is ready: posts every queued record in posting order and empties the queue.
  static void TryToPostQueues();
  static std::size_t QueuedCount();

  /// Fragment of an adapter name -> the network name reported, searched in order.
  static const std::vector<std::pair<std::string_view, std::string_view>>& mediationDict();
  /// The network of an adapter's class name ("com.x.ApplovinAdapter" -> "applovinmax"), else the platform's default.
  static std::string GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform);
  /// The name of the first table fragment `splitLower` contains.
  static std::optional<std::string> FindNetworkName(std::string_view splitLower);
  /// A value outside AdsPlatform is an out-of-range error.
  static std::string GetDefault(AdsPlatform platform);

  static void CrossAppPromotionClick(std::string_view appId, std::string_view campaign, const sdk::TextMap& parameters,
                                     const engine::Object* go);
  static void CrossAppPromotionImpression(std::string_view promotedAppID, std::string_view campaign,
                                          const sdk::TextMap& parameters);
};

}  // namespace tovan
