// AttributionMap: the warning for a repeated key.
#include "kernel/analytics/AttributionMap.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan::detail {

void WarnRepeatedAttributionKey(std::string_view context, const std::string& key) {
  engine::Debug::LogWarning(
      engine::Format("tovan : {0} has the parameter {1} twice; its last value is sent", context, key));
}

}  // namespace tovan::detail
