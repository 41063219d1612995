// AttributionMap: analytics parameters as the text values an attribution event carries.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/extensions/InlineVector.h"
#include "kernel/analytics/LogParameter.h"
#include "platform/sdk/TextMap.h"

namespace tovan {

/// Each parameter's key to its value as text, in order, viewing the parameters (which must outlive it); a key given
/// twice keeps its first place and its last value, with a warning naming `context`. Held inline, since an event has a
/// bounded few.
class AttributionMap {
 public:
  template <class Parameter>
  AttributionMap(std::span<const Parameter> parameters, std::string_view context) {
    // Values that are not texts are written first, so that the views of them are taken once none moves any more.
    for (const LogParameter& parameter : parameters) {
      if (parameter.type() != ParamType::StringType) _numbers.push_back(parameter.TextValue());
    }
    std::size_t number = 0;
    for (const LogParameter& parameter : parameters) {
      const std::string& value =
          parameter.type() == ParamType::StringType ? parameter.stringValue() : _numbers[number++];
      Set(parameter.stringKey(), value, context);
    }
  }
  AttributionMap(const AttributionMap&) = delete;
  AttributionMap& operator=(const AttributionMap&) = delete;

  operator std::span<const sdk::TextEntryView>() const { return _entries; }

 private:
  void Set(std::string_view key, std::string_view value, std::string_view context);

  InlineVector<std::string, 16> _numbers;
  InlineVector<sdk::TextEntryView, 16> _entries;
};

}  // namespace tovan
