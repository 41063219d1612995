// AttributionConfig: the attribution SDK's developer key and app id, secrets read from configuration (never from the
// source, never logged): the environment, else a local file outside the repository, else the scene's settings.
#pragma once

#include <string>
#include <string_view>

namespace tovan {

struct AttributionKeys {
  std::string devKey;
  std::string appId;
  /// No key was configured: the SDK runs on a dummy key.
  bool simulated = false;
};

namespace AttributionConfig {

inline constexpr const char* DevKeyVariable = "TOVAN_ATTRIBUTION_DEV_KEY";
inline constexpr const char* AppIdVariable = "TOVAN_ATTRIBUTION_APP_ID";
/// The file's path; without it "$XDG_CONFIG_HOME/tovan/attribution.json" ("$HOME/.config" when XDG_CONFIG_HOME is
/// unset or relative). The file holds {"devKey": "...", "appId": "..."}.
inline constexpr const char* FileVariable = "TOVAN_ATTRIBUTION_CONFIG";
/// 22 letters and digits, the form the SDK expects, so a simulated start goes the same way as a real one.
inline constexpr std::string_view DummyDevKey = "SIMULATEDATTRIBUTION00";

/// Each value from the environment, else the file, else the scene's setting, with all white space removed; an app id
/// still missing is the application's identifier.
AttributionKeys Load(std::string_view sceneDevKey, std::string_view sceneAppId);
/// The text without any white space: ASCII blanks and controls (space, tab, line breaks, vertical tab, form feed)
/// and the Unicode space and line separators.
std::string RemoveWhiteSpace(std::string_view source);

}  // namespace AttributionConfig
}  // namespace tovan
