// AttributionMap: analytics parameters as the text map an attribution event carries.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/sdk/TextMap.h"

namespace tovan {

namespace detail {
void WarnRepeatedAttributionKey(std::string_view context, const std::string& key);
}  // namespace detail

/// Each parameter's key to its value as text, in order; a key given twice keeps its last value, with a warning
/// naming `context`.
template <class Parameter>
sdk::TextMap ToAttributionMap(std::span<const Parameter> parameters, std::string_view context) {
  sdk::TextMap map;
  for (const Parameter& parameter : parameters) {
    if (map.Set(parameter.stringKey(), parameter.TextValue())) {
      detail::WarnRepeatedAttributionKey(context, parameter.stringKey());
    }
  }
  return map;
}

}  // namespace tovan
