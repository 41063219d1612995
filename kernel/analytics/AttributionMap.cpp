// AttributionMap: the repeated-key rule.
#include "kernel/analytics/AttributionMap.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Updating in place keeps keys unique and in first-seen order: a=1, b=2, a=3 ends as a=3, b=2.
// Entries hold views, so no text is copied.
void AttributionMap::Set(std::string_view key, std::string_view value, std::string_view context) {
  for (sdk::TextEntryView& entry : _entries) {
    if (entry.first == key) {
      entry.second = value;
      engine::Debug::LogWarning(
          engine::Format("tovan : {0} has the parameter {1} twice; its last value is sent", context, key));
      return;
    }
  }
  _entries.emplace_back(key, value);
}

}  // namespace tovan
