// PlayerPrefRemote: the store and remote-text access of each kind.
#include "kernel/settings/PlayerPrefRemote.h"

#include <limits>

#include "kernel/remote/RemoteConfigController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/remote/SharedRemoteConfigController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan::detail {

using engine::PlayerPrefs;

// Supplies the remote side of PlayerPrefRemote::Value: a text comes back only when the service has
// answered and holds the key. The kind's Parse then turns it into a value, which is written to the
// store if it differs from the saved one. With nullopt here, Value goes straight to the store or
// the default.
std::optional<std::string> AnsweredRemoteText(const std::string& key) {
  // Before the service has answered nothing needs the analytics service, which may not exist yet.
  if (!SharedRemoteConfigController::HasAnswered() || !RemoteConfigHelper::HasKey(key)) return std::nullopt;
  return RemoteConfigHelper::Controller().GetValue(key).StringValue();
}

void LogUnreadableRemote(const std::string& key, const std::string& text, const char* kind) {
  engine::Debug::LogError(
      engine::Format("{0}: the remote value \"{1}\" is not {2}; the default is used", key, text, kind));
}

namespace {

// Passes the value through unchanged and only adds the log when it is empty. T may be wider than
// the kind's own type, as with the 64-bit result of the int kind, so narrowing is left to the
// caller.
template <class Kind, class T>
std::optional<T> Checked(const std::string& key, const std::string& text, std::optional<T> value) {
  if (!value) LogUnreadableRemote(key, text, Kind::kName);
  return value;
}

}  // namespace

bool RemoteIntKind::Has(const std::string& key) { return PlayerPrefs::HasKey(key); }
int RemoteIntKind::Read(const std::string& key) { return PlayerPrefs::GetInt(key, 0); }
void RemoteIntKind::Write(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
std::optional<int> RemoteIntKind::Parse(const std::string& key, const std::string& text) {
  // Parsed as 64 bits so that a number too large for an int is still recognised as a number and
  // can be clamped rather than rejected.
  std::optional<std::int64_t> wide = Checked<RemoteIntKind>(key, text, sdk::ConfigValue{text}.LongValue());
  if (!wide) return std::nullopt;
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // For example, 3000000000 is above kMax and becomes 2147483647, while -3000000000 becomes
  // -2147483648. The cast below is reached only by values that fit.
  if (*wide < kMin || *wide > kMax) {
    engine::Debug::LogWarning(engine::Format("{0}: the remote value {1} exceeds 32 bits and is clamped", key, *wide));
    return static_cast<int>(*wide < kMin ? kMin : kMax);
  }
  return static_cast<int>(*wide);
}

bool RemoteFloatKind::Has(const std::string& key) { return PlayerPrefs::HasKey(key); }
float RemoteFloatKind::Read(const std::string& key) { return PlayerPrefs::GetFloat(key, 0.0f); }
void RemoteFloatKind::Write(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
std::optional<float> RemoteFloatKind::Parse(const std::string& key, const std::string& text) {
  // The range test is written as a negated "inside the range" because comparisons with NaN are
  // false, so NaN is rejected too.
  std::optional<double> number = sdk::ConfigValue{text}.DoubleValue();
  // A double beyond the float range would become infinite.
  if (number && !(*number >= -std::numeric_limits<float>::max() && *number <= std::numeric_limits<float>::max())) {
    // Clearing the number makes Checked log it like unreadable text: 1e39 is a valid double but
    // beyond float, so the setting answers its default instead of a clamped value.
    number.reset();
  }
  return Checked<RemoteFloatKind>(key, text, number);
}

bool RemoteStringKind::Has(const std::string& key) { return PlayerPrefs::HasKey(key); }
std::string RemoteStringKind::Read(const std::string& key) { return PlayerPrefs::GetString(key, ""); }
void RemoteStringKind::Write(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
// Any text is valid for this kind, so the result is never empty and nothing is logged.
std::optional<std::string> RemoteStringKind::Parse(const std::string&, const std::string& text) { return text; }

bool RemoteBoolKind::Has(const std::string& key) { return PlayerPrefs::HasKey(key); }
// Any non-zero int reads as true, though Write stores only 1 or 0.
bool RemoteBoolKind::Read(const std::string& key) { return PlayerPrefs::GetInt(key, 0) != 0; }
void RemoteBoolKind::Write(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
std::optional<bool> RemoteBoolKind::Parse(const std::string& key, const std::string& text) {
  return Checked<RemoteBoolKind>(key, text, sdk::ConfigValue{text}.BooleanValue());
}

}  // namespace tovan::detail
