// RemoteLevelDatabase: levels from remote configuration ("level_database", an object with one member "levels") that
// replace local levels of the same id. The text is outside input: each level must pass the game's validation before
// it can replace anything; a refused level is dropped with a log line and the local level serves instead.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/BaseLevel.h"
#include "kernel/remote/RemoteConfigDatabaseKey.h"
#include "kernel/settings/PlayerPrefString.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

namespace detail {
/// Most levels a replacement list may carry; the rest is dropped with a log line.
inline constexpr std::size_t kMaxRemoteLevels = 10000;
/// Whether the remote configuration is ready, and its text for `key` when it holds one.
bool RemoteLevelsReady();
std::optional<std::string> RemoteLevelsText(const std::string& key);
void LogRemoteLevelsInUse();
void LogRemoteLevelsUnreadable(const std::string& problem);
void LogRemoteLevelRefused(int index, int id, const std::string& problem);
void LogRemoteLevelsTruncated(std::size_t count);
}  // namespace detail

template <LevelType TLevel>
class RemoteLevelDatabase {
 public:
  /// Why a level may not replace a local one: empty when it may.
  using Validator = std::function<std::string(const TLevel&)>;

  /// None until loaded.
  std::optional<std::vector<TLevel>> levels;

  RemoteLevelDatabase() = default;
  explicit RemoteLevelDatabase(Validator validator) : _validator(std::move(validator)) {}

  static std::string RemoteKey() { return engine::EnumName(RemoteConfigDatabaseKey::level_database); }
  /// The cached text, made on first use.
  PlayerPrefString& CachedText() {
    if (!_cached) _cached.emplace(RemoteKey(), "");
    return *_cached;
  }

  /// The first level whose id is `i`; none without a list or a match.
  const TLevel* GetReplaceLevel(int i) const {
    if (!levels) return nullptr;
    for (const TLevel& level : *levels) {
      if (level.id == i) return &level;
    }
    return nullptr;
  }

  void LoadRemote() {
    if (detail::RemoteLevelsReady()) {
      std::optional<std::string> text = detail::RemoteLevelsText(RemoteKey());
      if (!text) {
        Clear();
        levels.reset();
        return;
      }
      // Cached only once it reads, so a text that cannot be read is not tried again at every launch.
      if (*text != CachedText().Value() && Resolve(*text)) {
        CachedText().SetValue(*text);
        return;
      }
      if (!levels) ResolveDatabase();
      return;
    }
    if (CachedText().Exist()) {
      ResolveDatabase();
    } else {
      levels.reset();
    }
  }

  /// Reads the cached text; a text that cannot be read leaves the list as it was and is dropped from the cache.
  void ResolveDatabase() {
    if (!CachedText().Exist()) {
      levels.reset();
      return;
    }
    if (!Resolve(CachedText().Value())) Clear();
  }

  /// Forgets the cached text.
  void Clear() { CachedText().Clear(); }

 private:
  /// The list read from `text`, its refused levels dropped; false (logged) when the text cannot be read, leaving the
  /// list as it was.
  bool Resolve(const std::string& text) {
    ListLevel<TLevel> read;
    if (engine::JsonReadResult result = engine::FromJsonText(read, text); !result) {
      detail::LogRemoteLevelsUnreadable(result.error());
      return false;
    }
    if (read.levels.size() > detail::kMaxRemoteLevels) {
      detail::LogRemoteLevelsTruncated(read.levels.size());
      read.levels.resize(detail::kMaxRemoteLevels);
    }
    std::vector<TLevel> accepted;
    accepted.reserve(read.levels.size());
    for (std::size_t i = 0; i < read.levels.size(); ++i) {
      std::string problem = _validator ? _validator(read.levels[i]) : std::string();
      if (problem.empty()) {
        accepted.push_back(std::move(read.levels[i]));
      } else {
        detail::LogRemoteLevelRefused(static_cast<int>(i), read.levels[i].id, problem);
      }
    }
    levels = std::move(accepted);
    detail::LogRemoteLevelsInUse();
    return true;
  }

  Validator _validator;
  std::optional<PlayerPrefString> _cached;
};

}  // namespace tovan
