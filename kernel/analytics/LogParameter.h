// LogParameter: one analytics event parameter (name, typed value, order), immutable once built; Vorel::LogParameter
// is the same record as the typed analytics records carry it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/extensions/InlineVector.h"
#include "kernel/analytics/AnalyticsNames.h"
#include "platform/core/EnumTable.h"
#include "platform/sdk/Analytics.h"

namespace tovan {

TOVAN_ENUM(ParamType, int, BooleanType = 0, StringType = 1, IntType = 2, FloatType = 3)

class LogParameter {
 public:
  /// A name with static storage (a literal), kept as a view rather than copied.
  struct StaticName {
    std::string_view text;
  };

  LogParameter(ParameterEnum key, std::string value, int order = 0);
  LogParameter(ParameterEnum key, const char* value, int order = 0);
  LogParameter(ParameterEnum key, bool value, int order = 0);
  LogParameter(ParameterEnum key, int value, int order = 0);
  LogParameter(ParameterEnum key, float value, int order = 0);
  LogParameter(StaticName key, std::string value, int order = 0);
  LogParameter(std::string key, std::string value, int order = 0);
  LogParameter(std::string key, const char* value, int order = 0);
  LogParameter(std::string key, bool value, int order = 0);
  LogParameter(std::string key, int value, int order = 0);
  LogParameter(std::string key, float value, int order = 0);

  /// Given at construction; parameters are sent in the order they were added, not sorted by it.
  int order() const { return _order; }
  const std::string& stringValue() const { return _stringValue; }
  bool boolValue() const { return _boolValue; }
  int intValue() const { return _intValue; }
  float floatValue() const { return _floatValue; }
  /// The parameter name as sent: a view of the static name (a ParameterEnum member's) or of this parameter's copy.
  std::string_view stringKey() const { return _staticKey.data() ? _staticKey : std::string_view(_ownedKey); }
  ParamType type() const { return _type; }
  /// The SDK parameter, viewing this parameter's texts: text ("True"/"False" for a bool), 64-bit integer, or double
  /// widened from the float. A type outside ParamType is an out-of-range error.
  sdk::ParameterView Param() const;
  /// The value as text whatever its type, as attribution maps carry it.
  std::string TextValue() const;

 protected:
  LogParameter(std::string key, bool boolValue, int intValue, float floatValue, std::string stringValue, ParamType type,
               int order);

 private:
  LogParameter(std::string_view staticKey, std::string ownedKey, bool boolValue, int intValue, float floatValue,
               std::string stringValue, ParamType type, int order);
  /// A ParameterEnum member's static name, or the number of a value that is no member as this parameter's copy.
  LogParameter(ParameterEnum key, bool boolValue, int intValue, float floatValue, std::string stringValue,
               ParamType type, int order);

  int _order = 0;
  std::string _stringValue;
  bool _boolValue = false;
  int _intValue = 0;
  float _floatValue = 0.0f;
  std::string_view _staticKey;
  std::string _ownedKey;
  ParamType _type = ParamType::StringType;
};

/// An event's SDK parameters while it is sent: inline, since an event has a bounded few.
using SdkParameters = InlineVector<sdk::ParameterView, 16>;

/// Appends each parameter's SDK form, in order.
void AppendSdkParameters(std::span<const LogParameter> parameters, SdkParameters& sent);

}  // namespace tovan

namespace Vorel {

/// The parameter record of the typed analytics records.
class LogParameter : public tovan::LogParameter {
 public:
  using tovan::LogParameter::LogParameter;
  /// A copy of another parameter's key, values and type; order 0.
  LogParameter(std::string key, bool boolValue, int intValue, float floatValue, std::string stringValue,
               tovan::ParamType type);
};

}  // namespace Vorel
