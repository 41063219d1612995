// SharedRemoteConfigController: merged defaults, by-level tables and the shared fetch state.
#include "kernel/remote/SharedRemoteConfigController.h"

#include <algorithm>
#include <stdexcept>

#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/services/AnalyticsService.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/CrashReports.h"

namespace tovan {
namespace {

// Keeps the fetch status and the first-success signal in one static shared by the whole process,
// while merged defaults and by-level tables belong to each controller. Default lookups go through
// MergedDefaults(), which builds its list on the first call. By-level lookups search the tables
// that the last ResolveDataByLevel() loaded; until it has run they give the caller's default or
// null.
struct SharedState {
  ConfigFetchStatus status = ConfigFetchStatus::NotStarted;
  BooleanAction onInitialized;
};

// The reset assigns a new SharedState to the same object, so a reference from OnInitialized()
// still points at the live signal afterwards, with its former content replaced.
SharedState& State() {
  static SharedState state;
  static engine::StaticReset reset([] { state = SharedState(); });
  return state;
}

void LogNotFound(std::string_view key) {
  UIDebugLog::LogError("not found remote config " + std::string(key), LogType::Service);
}

/// Reads the remote text of the table's key into its data; a text that is not a table is reported and leaves the
/// table without data.
template <class Table>
void LoadTable(Table& table) {
  std::string text = RemoteConfigHelper::GetValueString(table.key, false);
  // No remote text is not an error: the table keeps its key and its default data, and nothing is
  // logged.
  if (text.empty()) return;
  // Parsed into a fresh collection, so a text that fails half-way leaves nothing behind.
  typename Table::RecordSelf fresh;
  engine::JsonReadResult result = engine::FromJsonText(fresh, text);
  if (result) {
    // Takes over the data alone; table.key stays as LoadTables set it, and FindTable depends on
    // that.
    table.data = std::move(fresh.data);
    return;
  }
  // Built to be reported and not thrown, so one unreadable table does not stop LoadTables from
  // loading the keys after it.
  std::runtime_error failure("remote table " + engine::EnumName(table.key) + ": " + result.error());
  sdk::CrashReports::LogException(failure);
  engine::Debug::LogException(failure);
  engine::Debug::LogError(engine::EnumName(table.key) + ":" + text);
}

// Gives one table per key in the order of `keys`, also for a text that was empty or refused.
// FindTable therefore finds such a key, with its data still at the default.
template <class Table>
std::vector<Table> LoadTables(std::span<const RemoteConfigKey> keys) {
  std::vector<Table> tables;
  for (RemoteConfigKey key : keys) {
    Table table;
    table.key = key;
    LoadTable(table);
    tables.push_back(std::move(table));
  }
  return tables;
}

// Null means either that nothing was loaded yet or that the key was not among those loaded. The
// pointer leads into the vector and dies when ResolveDataByLevel replaces it.
template <class Table>
const Table* FindTable(const std::optional<std::vector<Table>>& tables, RemoteConfigKey key) {
  if (!tables) return nullptr;
  for (const Table& table : *tables) {
    if (table.key == key) return &table;
  }
  return nullptr;
}

}  // namespace

ConfigFetchStatus SharedRemoteConfigController::FetchStatus() { return State().status; }

void SharedRemoteConfigController::SetFetchStatus(ConfigFetchStatus status) { State().status = status; }

bool SharedRemoteConfigController::HasAnswered() {
  return State().status == ConfigFetchStatus::Fetched || State().status == ConfigFetchStatus::FetchedFail;
}

BooleanAction& SharedRemoteConfigController::OnInitialized() { return State().onInitialized; }

const std::vector<std::unique_ptr<BaseRemoteConfigDefault>>& SharedRemoteConfigController::MergedDefaults() {
  if (_merged) return *_merged;
  std::vector<std::unique_ptr<BaseRemoteConfigDefault>> merged;
  for (const RemoteConfigDefaultByKey& entry : defaultConfigs) merged.push_back(entry.Clone());
  if (defaultRemoteDatabase) {
    for (const RemoteConfigDefaultByKey& entry : defaultRemoteDatabase->defaultConfigs) {
      // Compares with the controller's own list only: own keys A, B and asset keys B, C merge to
      // A, B, C with the controller's B. A key repeated inside the asset is added twice, and
      // lookups take the first.
      bool own = std::any_of(defaultConfigs.begin(), defaultConfigs.end(),
                             [&](const RemoteConfigDefaultByKey& mine) { return mine.key == entry.key; });
      if (!own) merged.push_back(entry.Clone());
    }
  }
  // Appended last and without a duplicate check; since lookups stop at the first match, an entry
  // of the same name from the lists above wins.
  for (const RemoteConfigDefaultByString& entry : defaultConfigs2) {
    if (entry.dataType == DataType::Json && !entry.jsonTextAsset) continue;
    merged.push_back(entry.Clone());
  }
  // Stored only when complete. Changes made to the default lists after this point do not reach the
  // merged list.
  _merged = std::move(merged);
  return *_merged;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(RemoteConfigKey key, bool log) {
  std::string name = engine::EnumName(key);
  for (const auto& entry : MergedDefaults()) {
    // Matches by name, so a default from defaultConfigs2 whose text key equals the enum member's
    // name is found too.
    if (entry->GetKey() == name) return entry.get();
  }
  if (log) LogNotFound(name);
  return nullptr;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(std::string_view key) {
  for (const auto& entry : MergedDefaults()) {
    if (entry->GetKey() == key) return entry.get();
  }
  for (const RemoteConfigDefaultByString& entry : defaultConfigs2) {
    // Unlike the merged entries, this is no clone: the pointer leads into defaultConfigs2 itself
    // and is valid only while that vector is not changed.
    if (entry.key == key) return &entry;
  }
  LogNotFound(key);
  return nullptr;
}

int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const {
  const auto* table = FindTable(_listIntCollection, collectionKey);
  return table ? ValueByLevel(table->data, level, defaultValue) : defaultValue;
}

// Reads the stored level at each call, so a new level counts from the next lookup without
// reloading the tables.
int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const {
  return GetValueByLevel(collectionKey, AnalyticsService::UserPropertyLevel(), defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level,
                                                          const std::string& defaultValue) const {
  const auto* table = FindTable(_listStringCollection, collectionKey);
  return table ? ValueByLevel(table->data, level, defaultValue) : defaultValue;
}

const std::string* SharedRemoteConfigController::FindValueByLevel(RemoteConfigKey collectionKey, int level) const {
  const auto* table = FindTable(_listStringCollection, collectionKey);
  return table ? FindByLevel(table->data, level) : nullptr;
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey,
                                                          const std::string& defaultValue) const {
  return GetValueByLevel(collectionKey, AnalyticsService::UserPropertyLevel(), defaultValue);
}

// Replaces both lists whole: a key left out of this call loses its table, and pointers from
// FindValueByLevel into the old tables become invalid.
void SharedRemoteConfigController::ResolveDataByLevel(std::span<const RemoteConfigKey> intKeys,
                                                      std::span<const RemoteConfigKey> stringKeys) {
  _listIntCollection = LoadTables<IntByLevelCollectionRemote>(intKeys);
  _listStringCollection = LoadTables<StringByLevelCollectionRemote>(stringKeys);
}

}  // namespace tovan
