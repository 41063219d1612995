// LogParameter: typed values and their SDK form.
#include "kernel/analytics/LogParameter.h"

#include <stdexcept>

#include "platform/core/Format.h"

namespace tovan {

LogParameter::LogParameter(ParameterEnum key, std::string value, int order)
    : LogParameter(engine::EnumName(key), std::move(value), order) {}
LogParameter::LogParameter(ParameterEnum key, const char* value, int order)
    : LogParameter(engine::EnumName(key), std::string(value), order) {}
LogParameter::LogParameter(ParameterEnum key, bool value, int order)
    : LogParameter(engine::EnumName(key), value, order) {}
LogParameter::LogParameter(ParameterEnum key, int value, int order)
    : LogParameter(engine::EnumName(key), value, order) {}
LogParameter::LogParameter(ParameterEnum key, float value, int order)
    : LogParameter(engine::EnumName(key), value, order) {}

LogParameter::LogParameter(std::string key, std::string value, int order)
    : LogParameter(std::move(key), false, 0, 0.0f, std::move(value), ParamType::StringType, order) {}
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
    : _order(order),
      _stringValue(std::move(stringValue)),
      _boolValue(boolValue),
      _intValue(intValue),
      _floatValue(floatValue),
      _stringKey(std::move(key)),
      _type(type),
      _param(CreateFirebaseParam()) {}

sdk::Parameter LogParameter::CreateFirebaseParam() const {
  switch (_type) {
    case ParamType::BooleanType:
      return sdk::Parameter::Text(_stringKey, engine::ToString(_boolValue));
    case ParamType::StringType:
      return sdk::Parameter::Text(_stringKey, _stringValue);
    case ParamType::IntType:
      return sdk::Parameter::Integer(_stringKey, _intValue);
    case ParamType::FloatType:
      return sdk::Parameter::Double(_stringKey, static_cast<double>(_floatValue));
  }
  throw std::out_of_range("LogParameter: unknown parameter type " + engine::EnumName(_type));
}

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

LogParameter::LogParameter(std::string key, bool boolValue, int intValue, float floatValue, std::string stringValue,
                           tovan::ParamType type)
    : tovan::LogParameter(std::move(key), boolValue, intValue, floatValue, std::move(stringValue), type, 0) {}

}  // namespace Vorel
