// RemoteConfigDefault: one built-in remote-configuration default, by RemoteConfigKey or by string key; the value a
// successful fetch brought is remembered under "remote_value_" + key and wins over the built-in one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/remote/RemoteConfigKey.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

TOVAN_ENUM(DataType, int, String = 0, Int = 1, Float = 2, Boolean = 3, Json = 4)

class BaseRemoteConfigDefault {
 public:
  virtual ~BaseRemoteConfigDefault() = default;

  DataType dataType = DataType::String;
  std::string defaultString;
  std::int32_t defaultInt = 0;
  float defaultFloat = 0.0f;
  bool defaultBoolean = false;
  /// The default of a Json entry.
  engine::Ref<engine::TextAsset> jsonTextAsset;

  TOVAN_RECORD(BaseRemoteConfigDefault, dataType, defaultString, defaultInt, defaultFloat, defaultBoolean)

  virtual std::string GetKey() const = 0;
  virtual std::unique_ptr<BaseRemoteConfigDefault> Clone() const = 0;

  /// The preference that remembers the last fetched value of this key.
  std::string PlayerPrefKey() const { return "remote_value_" + GetKey(); }
  /// The text of the Json entry's asset; empty without one.
  std::string JsonText() const { return jsonTextAsset ? jsonTextAsset->text : std::string(); }

  // The defaults as the getters use them: with `playerPrefsOr` the remembered value wins when there is one.
  std::int64_t GetDefaultInt(bool playerPrefsOr) const;
  float GetDefaultFloat(bool playerPrefsOr) const;
  /// A Json entry's default is its asset's text; Json values are never remembered.
  std::string GetDefaultString(bool playerPrefsOr) const;
  bool GetDefaultBoolean(bool playerPrefsOr) const;

  // The plain fields, ignoring any remembered value.
  std::int64_t DefaultLongValue() const { return defaultInt; }
  std::int64_t LongValue() const { return DefaultLongValue(); }
  double DefaultDoubleValue() const { return defaultFloat; }
  double DoubleValue() const { return DefaultDoubleValue(); }
  const std::string& DefaultStringValue() const { return defaultString; }
  const std::string& StringValue() const { return DefaultStringValue(); }
  bool DefaultBooleanValue() const { return defaultBoolean; }
  bool BooleanValue() const { return DefaultBooleanValue(); }

 protected:
  BaseRemoteConfigDefault() = default;
  BaseRemoteConfigDefault(const BaseRemoteConfigDefault&) = default;
  BaseRemoteConfigDefault& operator=(const BaseRemoteConfigDefault&) = default;
  void SetValue(std::int32_t value);
  void SetValue(std::string value);
  void SetValue(bool value);
  void SetValue(float value);
};

/// A default under a RemoteConfigKey member, whose name is the key.
class RemoteConfigDefaultByKey : public BaseRemoteConfigDefault {
 public:
  RemoteConfigKey key = RemoteConfigKey::start_level_show_interstitial;

  TOVAN_RECORD_DERIVED(RemoteConfigDefaultByKey, BaseRemoteConfigDefault, key)

  RemoteConfigDefaultByKey() = default;
  RemoteConfigDefaultByKey(RemoteConfigKey configKey, std::int32_t value) : key(configKey) { SetValue(value); }
  RemoteConfigDefaultByKey(RemoteConfigKey configKey, std::string value) : key(configKey) {
    SetValue(std::move(value));
  }
  RemoteConfigDefaultByKey(RemoteConfigKey configKey, const char* value) : key(configKey) {
    SetValue(std::string(value));
  }
  RemoteConfigDefaultByKey(RemoteConfigKey configKey, bool value) : key(configKey) { SetValue(value); }
  RemoteConfigDefaultByKey(RemoteConfigKey configKey, float value) : key(configKey) { SetValue(value); }

  std::string GetKey() const override { return engine::EnumName(key); }
  std::unique_ptr<BaseRemoteConfigDefault> Clone() const override {
    return std::make_unique<RemoteConfigDefaultByKey>(*this);
  }
};

/// A default under a plain string key.
class RemoteConfigDefaultByString : public BaseRemoteConfigDefault {
 public:
  std::string key;

  TOVAN_RECORD_DERIVED(RemoteConfigDefaultByString, BaseRemoteConfigDefault, key)

  RemoteConfigDefaultByString() = default;
  RemoteConfigDefaultByString(std::string configKey, std::int32_t value) : key(std::move(configKey)) {
    SetValue(value);
  }
  RemoteConfigDefaultByString(std::string configKey, std::string value) : key(std::move(configKey)) {
    SetValue(std::move(value));
  }
  RemoteConfigDefaultByString(std::string configKey, const char* value) : key(std::move(configKey)) {
    SetValue(std::string(value));
  }
  RemoteConfigDefaultByString(std::string configKey, bool value) : key(std::move(configKey)) { SetValue(value); }
  RemoteConfigDefaultByString(std::string configKey, float value) : key(std::move(configKey)) { SetValue(value); }

  std::string GetKey() const override { return key; }
  std::unique_ptr<BaseRemoteConfigDefault> Clone() const override {
    return std::make_unique<RemoteConfigDefaultByString>(*this);
  }
};

}  // namespace tovan
