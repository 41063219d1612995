// LogParameter: typed values and their SDK form.
#include "kernel/analytics/LogParameter.h"

#include <stdexcept>

#include "platform/core/Format.h"

namespace tovan {

// Funnels the public constructors into one private constructor: each overload fills the value
// field of its own type, leaves the others at false, 0, 0.0 or empty, and the last constructor
// checks the type by forming the SDK parameter once. Param later picks the field by type for the
// analytics SDK, and TextValue turns the same field into text. AppendSdkParameters gathers the SDK
// forms of one event; their texts are views into the parameters, so the parameters must outlive
// the send.
LogParameter::LogParameter(ParameterEnum key, std::string value, int order)
    : LogParameter(key, false, 0, 0.0f, std::move(value), ParamType::StringType, order) {}
// Without this overload a text literal would pick the bool one, because pointer to bool is a
// built-in conversion and beats building a std::string. `value` must not be null.
LogParameter::LogParameter(ParameterEnum key, const char* value, int order)
    : LogParameter(key, std::string(value), order) {}
LogParameter::LogParameter(ParameterEnum key, bool value, int order)
    : LogParameter(key, value, 0, 0.0f, {}, ParamType::BooleanType, order) {}
LogParameter::LogParameter(ParameterEnum key, int value, int order)
    : LogParameter(key, false, value, 0.0f, {}, ParamType::IntType, order) {}
LogParameter::LogParameter(ParameterEnum key, float value, int order)
    : LogParameter(key, false, 0, value, {}, ParamType::FloatType, order) {}
LogParameter::LogParameter(StaticName key, std::string value, int order)
    : LogParameter(key.text, {}, false, 0, 0.0f, std::move(value), ParamType::StringType, order) {}

LogParameter::LogParameter(std::string key, std::string value, int order)
    : LogParameter(std::move(key), false, 0, 0.0f, std::move(value), ParamType::StringType, order) {}
// The same guard against literals turning into bools, for parameters named by text.
LogParameter::LogParameter(std::string key, const char* value, int order)
    : LogParameter(std::move(key), std::string(value), order) {}
LogParameter::LogParameter(std::string key, bool value, int order)
    : LogParameter(std::move(key), value, 0, 0.0f, {}, ParamType::BooleanType, order) {}
LogParameter::LogParameter(std::string key, int value, int order)
    : LogParameter(std::move(key), false, value, 0.0f, {}, ParamType::IntType, order) {}
LogParameter::LogParameter(std::string key, float value, int order)
    : LogParameter(std::move(key), false, 0, value, {}, ParamType::FloatType, order) {}

LogParameter::LogParameter(std::string key, bool boolValue, int intValue, float floatValue, std::string stringValue,
                           ParamType type, int order)
    : LogParameter({}, std::move(key), boolValue, intValue, floatValue, std::move(stringValue), type, order) {}

// A member's name is kept as a view and the owned key stays empty. A number that is no member has
// an empty name view, and only then is the text from EnumName built and owned by the parameter.
LogParameter::LogParameter(ParameterEnum key, bool boolValue, int intValue, float floatValue, std::string stringValue,
                           ParamType type, int order)
    : LogParameter(engine::EnumNameView(key), engine::EnumNameView(key).empty() ? engine::EnumName(key) : std::string(),
                   boolValue, intValue, floatValue, std::move(stringValue), type, order) {}

// The body runs after all fields are set, which Param needs, since it reads the type, the key and
// the value.
LogParameter::LogParameter(std::string_view staticKey, std::string ownedKey, bool boolValue, int intValue,
                           float floatValue, std::string stringValue, ParamType type, int order)
    : _order(order),
      _stringValue(std::move(stringValue)),
      _boolValue(boolValue),
      _intValue(intValue),
      _floatValue(floatValue),
      _staticKey(staticKey),
      _ownedKey(std::move(ownedKey)),
      _type(type) {
  // Checked here so that a bad type fails where the parameter is made, as it always has.
  (void)Param();
}

sdk::ParameterView LogParameter::Param() const {
  switch (_type) {
    case ParamType::BooleanType:
      return sdk::ParameterView::Text(stringKey(), _boolValue ? "True" : "False");
    case ParamType::StringType:
      return sdk::ParameterView::Text(stringKey(), _stringValue);
    case ParamType::IntType:
      return sdk::ParameterView::Integer(stringKey(), _intValue);
    case ParamType::FloatType:
      return sdk::ParameterView::Double(stringKey(), static_cast<double>(_floatValue));
  }
  // Reached only by a number cast to ParamType, since the four members return above. Thrown from
  // the constructor, it means no such parameter ever exists.
  throw std::out_of_range("LogParameter: unknown parameter type " + engine::EnumName(_type));
}

void AppendSdkParameters(std::span<const LogParameter> parameters, SdkParameters& sent) {
  // Taking each parameter by reference matters: views made from a loop copy would point at texts
  // destroyed at the end of each step.
  for (const LogParameter& parameter : parameters) sent.push_back(parameter.Param());
}

// Strings break out of the switch to the shared return, which needs no conversion.
std::string LogParameter::TextValue() const {
  switch (_type) {
    case ParamType::BooleanType:
      return engine::ToString(_boolValue);
    case ParamType::IntType:
      return engine::ToString(_intValue);
    case ParamType::FloatType:
      return engine::ToString(_floatValue);
    case ParamType::StringType:
      break;
  }
  return _stringValue;
}

}  // namespace tovan

namespace Vorel {

// Passes straight to the protected base constructor, so the type check applies here too.
LogParameter::LogParameter(std::string key, bool boolValue, int intValue, float floatValue, std::string stringValue,
                           tovan::ParamType type)
    : tovan::LogParameter(std::move(key), boolValue, intValue, floatValue, std::move(stringValue), type, 0) {}

}  // namespace Vorel
