// RemoteConfigHelper: the getters' order of precedence in one place.
#include "kernel/remote/RemoteConfigHelper.h"

#include <optional>

#include "kernel/core/Kernel.h"
#include "kernel/remote/RemoteConfigController.h"
#include "kernel/services/AnalyticsService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan::RemoteConfigHelper {
namespace {

/// The service's value converted, when it has answered, holds a value and the value converts; a value of the wrong
/// kind is logged and the default serves.
template <class Convert>
auto ServiceValue(std::string_view key, Convert convert, std::string_view kind)
    -> decltype(convert(std::declval<const sdk::ConfigValue&>())) {
  RemoteConfigController& controller = Controller();
  // Having no remote value is ordinary and returns quietly; only a value that is present but does
  // not convert is logged below.
  if (!controller.RemoteHasValue(key)) return std::nullopt;
  sdk::ConfigValue value = controller.GetValue(key);
  auto converted = convert(value);
  if (!converted) {
    engine::Debug::LogWarning(
        engine::Format("tovan : the remote value of {0} is not {1} ({2}); the default is used", key, kind, value.text));
  }
  return converted;
}

// The optional these adapters return becomes ServiceValue's own return type through decltype,
// which is what lets it return std::nullopt.
std::optional<std::int64_t> AsLong(const sdk::ConfigValue& value) { return value.LongValue(); }
std::optional<double> AsDouble(const sdk::ConfigValue& value) { return value.DoubleValue(); }
std::optional<bool> AsBool(const sdk::ConfigValue& value) { return value.BooleanValue(); }

/// Finders of the default: by member (its name is the key) or by plain string.
auto ByKey(RemoteConfigKey key, bool log = true) {
  // The lookup waits until the lambda is called, so a missing default is not reported while the
  // service's value serves.
  return [key, log] { return Controller().GetDefault(key, log); };
}
auto ByString(std::string_view key) {
  // The lambda holds only a view of the key, so it must run while the caller's text lives; Typed
  // and StringValue call it before they return.
  return [key] { return Controller().GetDefault(key); };
}

/// The getters of one kind differ only in how the default is found; it is looked up only when needed.
template <class T, class Find, class Convert, class Read>
T Typed(std::string_view key, Find find, Convert convert, std::string_view kind, Read read) {
  // This tests the optional and not the number in it, so a remote 0 or false still wins over the
  // default.
  if (auto value = ServiceValue(key, convert, kind)) return *value;
  const BaseRemoteConfigDefault* entry = find();
  // The remembered value is reached through the entry, so a key without a default yields 0 or
  // false even if a preference exists. With an entry of 30 and a remembered 45, an unconvertible
  // remote text gives 45.
  return entry ? static_cast<T>(read(*entry)) : T{};
}

template <class Find>
std::string StringValue(std::string_view key, bool acceptFailedFetch, Find find) {
  // The text getters check the status themselves, so while it is Fetching they pass over any text
  // the service holds. The numeric and bool getters rely on RemoteHasValue alone.
  ConfigFetchStatus status = SharedRemoteConfigController::FetchStatus();
  bool answered =
      status == ConfigFetchStatus::Fetched || (acceptFailedFetch && status == ConfigFetchStatus::FetchedFail);
  RemoteConfigController& controller = Controller();
  if (answered && controller.RemoteHasValue(key)) return controller.GetValue(key).StringValue();
  const BaseRemoteConfigDefault* entry = find();
  return entry ? entry->GetDefaultString(true) : std::string();
}

std::int64_t ReadInt(const BaseRemoteConfigDefault& entry) { return entry.GetDefaultInt(true); }
// Widening keeps the float's rounding: a default of 0.1f reads as about 0.100000001.
double ReadDouble(const BaseRemoteConfigDefault& entry) { return entry.GetDefaultFloat(true); }
bool ReadBool(const BaseRemoteConfigDefault& entry) { return entry.GetDefaultBoolean(true); }

}  // namespace

// Resolved anew on each call, so no reference is kept here; the service must already hold its
// controller, as the result is dereferenced at once.
RemoteConfigController& Controller() { return *Kernel::ResolveDerived<AnalyticsService>().remoteConfigController; }

std::string GetValueString(RemoteConfigKey key, bool log) {
  return StringValue(engine::EnumNameView(key), false, ByKey(key, log));
}
std::int64_t GetValueInt(RemoteConfigKey key) {
  return Typed<std::int64_t>(engine::EnumNameView(key), ByKey(key), AsLong, "an integer", ReadInt);
}
double GetValueDouble(RemoteConfigKey key) {
  return Typed<double>(engine::EnumNameView(key), ByKey(key), AsDouble, "a number", ReadDouble);
}
bool GetValueBoolean(RemoteConfigKey key) {
  return Typed<bool>(engine::EnumNameView(key), ByKey(key), AsBool, "a bool", ReadBool);
}

std::string GetValueString(std::string_view key) { return StringValue(key, true, ByString(key)); }
std::int64_t GetValueInt(std::string_view key) {
  return Typed<std::int64_t>(key, ByString(key), AsLong, "an integer", ReadInt);
}
double GetValueDouble(std::string_view key) {
  return Typed<double>(key, ByString(key), AsDouble, "a number", ReadDouble);
}
bool GetValueBoolean(std::string_view key) { return Typed<bool>(key, ByString(key), AsBool, "a bool", ReadBool); }

// False does not mean that the getters come back empty: a remembered or built-in value can still
// serve.
bool HasKey(std::string_view key) { return Controller().RemoteHasValue(key); }

}  // namespace tovan::RemoteConfigHelper
