// BaseRemoteDatabase: pairs a remote key with a database type: keeps the last text received in a preference named
// after the key and builds an override by copying the local data asset and overwriting the copy with the text.
// The text of the previous run serves at start, before remote configuration has answered.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/remote/BaseRemoteDatabaseScript.h"
#include "kernel/remote/RemoteConfigDatabaseKey.h"
#include "kernel/settings/PlayerPrefString.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

/// A data asset whose stored fields a remote text may overwrite, with a check of the values such a text brings.
template <class T>
concept RemoteDatabaseAsset = std::derived_from<T, engine::ScriptableObject> && engine::JsonRecordType<T> &&
    requires(const T& asset) {
  { asset.CheckValues() } -> std::convertible_to<std::string>;
};

namespace detail {

/// The remote configuration has succeeded once in this run.
bool RemoteDatabasesFetched();
/// The service's text for the key, when it holds one.
std::optional<std::string> RemoteDatabaseText(const std::string& key);
void LogRefusedRemoteDatabase(const std::string& key, const std::string& problem, const engine::Object* context);

}  // namespace detail

template <RemoteDatabaseAsset T>
class BaseRemoteDatabase : public BaseRemoteDatabaseScript {
 public:
  TOVAN_TYPE(BaseRemoteDatabase, BaseRemoteDatabaseScript)

  /// Its member name is both the remote key and the preference key of the cached text.
  RemoteConfigDatabaseKey remoteKey = RemoteConfigDatabaseKey::game_setting;

  /// The override, or null. It is replaced when a new text arrives: hold an engine::Ref, not the pointer.
  T* RemoteDatabase() const { return _remoteDatabase.get(); }

  const engine::Type& GetDatabaseType() const override { return engine::Type::Of<T>(); }
  engine::ScriptableObject* GetDatabase() const override { return _remoteDatabase.get(); }
  /// Deletes the cached text's preference.
  void Clear() override { CachedText().Clear(); }
  /// Keeps `origin` when its exact type is T; otherwise the origin stays as it was.
  void Register(engine::ScriptableObject* origin) override {
    if (origin && origin->GetType() == engine::Type::Of<T>()) _originDatabase = static_cast<T*>(origin);
  }

  /// Before the first successful fetch of the run: the override from the cached text, or none. After it: a fetched
  /// text that differs from the cached one is checked, cached and built; without a value for the key the cache is
  /// deleted and the override dropped. A text that does not read or brings negative amounts is logged and changes
  /// nothing; a refused cached text leaves the local asset in use.
  void LoadRemote() override {
    if (!detail::RemoteDatabasesFetched()) {
      Replace(Build(CachedText().Value()));
      return;
    }
    std::optional<std::string> text = detail::RemoteDatabaseText(Key());
    if (!text) {
      Clear();
      Replace(nullptr);
      return;
    }
    if (*text != CachedText().Value()) {
      if (std::unique_ptr<T> built = Build(*text)) {
        CachedText().SetValue(*text);
        Replace(std::move(built));
      }
    }
    if (!_remoteDatabase) Replace(Build(CachedText().Value()));
  }

 private:
  std::string Key() const { return engine::EnumName(remoteKey); }

  /// Views keep plain pointers into the database they loaded from (a shop item, a setting row) for the whole run,
  /// so an override that is replaced or dropped stays alive as long as this component.
  void Replace(std::unique_ptr<T> next) {
    if (_remoteDatabase) _replaced.push_back(std::move(_remoteDatabase));
    _remoteDatabase = std::move(next);
  }

  PlayerPrefString& CachedText() {
    if (!_cachedText) _cachedText.emplace(Key(), "");
    return *_cachedText;
  }

  /// A copy of the origin overwritten by `text`, or null when there is no text or origin, or the text is refused.
  std::unique_ptr<T> Build(const std::string& text) const {
    if (text.empty()) return nullptr;
    if (!_originDatabase) {
      detail::LogRefusedRemoteDatabase(Key(), "there is no local database to copy", this);
      return nullptr;
    }
    auto copy = std::make_unique<T>();
    copy->SetName(_originDatabase->name());
    (void)engine::FromJson(*copy, engine::ToJson(*_originDatabase));
    // Read whole into the copy first: nothing in use changes unless every member read and every value is sound.
    if (engine::JsonReadResult read = engine::FromJsonText(*copy, text); !read) {
      detail::LogRefusedRemoteDatabase(Key(), read.error(), this);
      return nullptr;
    }
    if (std::string problem = copy->CheckValues(); !problem.empty()) {
      detail::LogRefusedRemoteDatabase(Key(), problem, this);
      return nullptr;
    }
    return copy;
  }

  engine::Ref<T> _originDatabase;
  std::optional<PlayerPrefString> _cachedText;
  std::unique_ptr<T> _remoteDatabase;
  std::vector<std::unique_ptr<T>> _replaced;
};

}  // namespace tovan
