// AttributionConfig: the secrets' sources, in order.
#include "services/analytics/AttributionConfig.h"

#include <cstdlib>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"

namespace tovan::AttributionConfig {
namespace {

struct KeyFile {
  std::string devKey;
  std::string appId;
  TOVAN_RECORD(KeyFile, devKey, appId)
};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string FilePath() {
  std::string path = Environment(FileVariable);
  if (!path.empty()) return path;
  // The XDG rule: a relative XDG_CONFIG_HOME is invalid and ignored.
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') {
    std::string home = Environment("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/tovan/attribution.json";
}

KeyFile ReadFile() {
  std::string path = FilePath();
  if (path.empty()) return {};
  std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) return {};
  // A damaged file counts as no file; its content is a secret, so it is not quoted anywhere.
  return engine::TryParse<KeyFile>(*text).value_or(KeyFile{});
}

/// The first source that gives a value with something left once the white space is gone.
std::string FirstOf(std::initializer_list<std::string_view> sources) {
  for (std::string_view source : sources) {
    std::string value = RemoveWhiteSpace(source);
    if (!value.empty()) return value;
  }
  return {};
}

/// The length of a Unicode white-space character encoded at `text[at]`, or 0.
std::size_t WhiteSpaceLength(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  unsigned char first = byte(at);
  if (first == ' ' || (first >= '\t' && first <= '\r')) return 1;
  if (first == 0xC2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0)) return 2;  // next line, no-break space
  if (first == 0xE1 && byte(at + 1) == 0x9A && byte(at + 2) == 0x80) return 3;    // ogham space mark
  if (first == 0xE2 && byte(at + 1) == 0x80) {
    unsigned char third = byte(at + 2);
    // En quad to hair space, line and paragraph separators, narrow no-break space.
    if ((third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF) return 3;
  }
  if (first == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) == 0x9F) return 3;  // medium mathematical space
  if (first == 0xE3 && byte(at + 1) == 0x80 && byte(at + 2) == 0x80) return 3;  // ideographic space
  return 0;
}

}  // namespace

std::string RemoveWhiteSpace(std::string_view source) {
  std::string result;
  result.reserve(source.size());
  for (std::size_t at = 0; at < source.size();) {
    if (std::size_t length = WhiteSpaceLength(source, at)) {
      at += length;
      continue;
    }
    result.push_back(source[at++]);
  }
  return result;
}

AttributionKeys Load(std::string_view sceneDevKey, std::string_view sceneAppId) {
  KeyFile file = ReadFile();
  AttributionKeys keys;
  keys.devKey = FirstOf({Environment(DevKeyVariable), file.devKey, sceneDevKey});
  keys.appId = FirstOf({Environment(AppIdVariable), file.appId, sceneAppId, engine::Application::identifier()});
  if (keys.devKey.empty()) {
    keys.devKey = std::string(DummyDevKey);
    keys.simulated = true;
  }
  return keys;
}

}  // namespace tovan::AttributionConfig
