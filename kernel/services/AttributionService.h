// AttributionService: the attribution service as the kernel sees it: the events it forwards. The vendor attribution
// controller derives from it.
#pragma once

#include <span>
#include <string_view>

#include "kernel/core/BaseService.h"
#include "platform/sdk/TextMap.h"

namespace tovan {

class AttributionService : public BaseService {
 public:
  TOVAN_TYPE(AttributionService, BaseService)

  virtual void SendEvent(std::string_view eventName, const sdk::TextMap& eventValues) = 0;
  /// The values as views, for a sender that must not allocate.
  virtual void SendEvent(std::string_view eventName, std::span<const sdk::TextEntryView> eventValues) = 0;
  virtual void SendEvent(std::string_view eventName) = 0;
};

}  // namespace tovan
