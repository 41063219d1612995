// PlayerPrefs: an in-memory copy of the prefs table; every change is written through to SQLite before the call returns.
#include "platform/storage/PlayerPrefs.h"

#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Statics.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

// The alternatives' order is the order of kTypeNames, the values of the type column.
using Value = std::variant<std::int64_t, float, std::string>;
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

struct PrefsState {
  /// False until the store has been opened (or has failed to open) for `folder`.
  bool opened = false;
  std::string folder;
  /// prefs.db in `folder`, kept so that a write builds no path.
  std::string path;
  /// Null when the values live in memory only.
  Database db;
  std::map<std::string, Value, std::less<>> values;
  /// Keys whose value in memory has not reached the database (a failed write); written with the next write.
  std::set<std::string, std::less<>> unwritten;
  /// Keys set with Hold, written together by WriteHeld.
  std::set<std::string, std::less<>> held;
  /// A write failed and none has succeeded since: the failure was reported once.
  bool failing = false;
};

PrefsState& State() {
  static PrefsState state;
  static StaticReset reset([] { PlayerPrefs::Close(); });
  return state;
}

// One error for the run: the database is dropped and the values go on in memory.
void Fail(PrefsState& state, const std::string& what) {
  std::string reason = state.db ? sqlite3_errmsg(state.db.get()) : "no database";
  Debug::LogError("STORAGE: preferences " + what + " (" + reason + "); values are kept in memory for this run. " +
                  "Check that the data folder exists and is writable.");
  state.db.reset();
}

// One error per outage, however many writes then fail: the values stay in memory and are written again later.
void FailWrite(PrefsState& state, const std::string& key) {
  if (state.failing) return;
  state.failing = true;
  Debug::LogError("STORAGE: preferences could not write \"" + key + "\" (" + sqlite3_errmsg(state.db.get()) +
                  "); values are kept in memory and written again once the data folder can be written.");
}

Statement Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  return Statement(raw);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // The text outlives the statement's single step, so SQLite need not copy it.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int BindValue(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
  return BindText(statement, index, std::get<std::string>(value));
}

Value ColumnValue(sqlite3_stmt* statement, int column, std::size_t typeIndex) {
  switch (typeIndex) {
    case 0:
      return sqlite3_column_int64(statement, column);
    case 1:
      return static_cast<float>(sqlite3_column_double(statement, column));
    default:
      return std::string(ColumnText(statement, column));
  }
}

std::size_t TypeIndex(std::string_view typeName) {
  std::size_t index = 0;
  while (index < std::size(kTypeNames) && kTypeNames[index] != typeName) ++index;
  return index;
}

bool Load(PrefsState& state) {
  Statement select = Prepare(state.db.get(), "SELECT key, type, value FROM prefs");
  if (!select) return false;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key(ColumnText(select.get(), 0));
    std::size_t typeIndex = TypeIndex(ColumnText(select.get(), 1));
    if (typeIndex == std::size(kTypeNames)) {
      Debug::LogWarning("STORAGE: preference \"" + key + "\" has an unknown type and was skipped.");
      continue;
    }
    state.values.insert_or_assign(std::move(key), ColumnValue(select.get(), 2, typeIndex));
  }
  return step == SQLITE_DONE;
}

// Opens the database and makes sure the table exists; on failure the handle stays for its message.
bool OpenDatabase(PrefsState& state, const std::string& path) {
  sqlite3* raw = nullptr;
  int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  state.db.reset(raw);  // a failed open still hands back a handle that must be closed
  return opened == SQLITE_OK &&
         sqlite3_exec(state.db.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
         // A commit in the log survives a crash of the program; only a power loss may undo the last few, and the
         // game writes through at every change, so a sync at each would cost more than the frames.
         sqlite3_exec(state.db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_exec(state.db.get(),
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the database and reads every value.
bool Connect(PrefsState& state, const std::string& path) {
  state.values.clear();
  return OpenDatabase(state, path) && Load(state);
}

// A damaged database would keep every later run in memory too: keep it aside and start a fresh one.
void SetAsideDamaged(PrefsState& state, const std::string& path) {
  std::string reason = sqlite3_errmsg(state.db.get());
  state.db.reset();
  Files::SetAside(path, reason);
  // Its log belongs to the damaged file; SQLite would replay it into the fresh one.
  if (Files::Exists(path + "-wal")) Files::SetAside(path + "-wal", reason);
  Files::Delete(path + "-shm");
}

void Open(PrefsState& state) {
  state.db.reset();
  state.values.clear();
  state.held.clear();
  state.unwritten.clear();
  state.failing = false;
  state.folder = Application::persistentDataPath();
  state.path.clear();
  state.opened = true;
  if (state.folder.empty()) {
    Debug::LogError(
        "STORAGE: no data folder is set (Application::SetPersistentDataPath); preferences are kept in "
        "memory for this run.");
    return;
  }
  state.path = Files::Combine(state.folder, "prefs.db");
  if (Connect(state, state.path)) return;
  int code = sqlite3_errcode(state.db.get());
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
    SetAsideDamaged(state, state.path);
    if (Connect(state, state.path)) return;
  }
  Fail(state, "could not open " + state.path);
}

// The store for the current data folder, reopened when the folder changed since the last access.
PrefsState& Current() {
  PrefsState& state = State();
  if (!state.opened || state.folder != Application::persistentDataPath()) Open(state);
  return state;
}

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Writes the key's value as it stands in memory, or deletes the key when it is gone from memory.
bool WriteKey(PrefsState& state, const std::string& key) {
  auto found = state.values.find(key);
  Statement statement =
      Prepare(state.db.get(), found == state.values.end() ? "DELETE FROM prefs WHERE key = ?1"
                                                          : "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                                                            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                                            "value = excluded.value");
  return statement && BindText(statement.get(), 1, key) == SQLITE_OK &&
         (found == state.values.end() ||
          (BindText(statement.get(), 2, kTypeNames[found->second.index()]) == SQLITE_OK &&
           BindValue(statement.get(), 3, found->second) == SQLITE_OK)) &&
         sqlite3_step(statement.get()) == SQLITE_DONE;
}

// Writes `key` (when given), every key a failed write left behind and, when `withHeld`, every held key, in one
// transaction; on failure each waits for its next write (a held key stays held).
bool WriteKeys(PrefsState& state, const std::string* key, bool withHeld) {
  if (!state.db) return false;
  bool written = Execute(state.db.get(), "BEGIN IMMEDIATE");
  const auto writeAll = [&](const std::set<std::string, std::less<>>& keys) {
    for (const std::string& each : keys) written = written && WriteKey(state, each);
  };
  // The key joins the unwritten ones only when its write fails: a write that succeeds takes nothing from the heap.
  if (key && !state.unwritten.contains(*key)) written = written && WriteKey(state, *key);
  writeAll(state.unwritten);
  if (withHeld) writeAll(state.held);
  written = written && Execute(state.db.get(), "COMMIT");
  if (!written) {
    if (key) state.unwritten.insert(*key);
    FailWrite(state, key ? *key : "held values");
    Execute(state.db.get(), "ROLLBACK");
    return false;
  }
  state.unwritten.clear();
  if (withHeld) state.held.clear();
  if (std::exchange(state.failing, false)) Debug::Log("STORAGE: preferences are written again.");
  Files::NotifyWritten(state.path);
  return true;
}

// The database already holds `value` for `key`: nothing held or left unwritten waits on it.
bool IsStored(const PrefsState& state, const std::string& key, const Value& value) {
  auto found = state.values.find(key);
  return found != state.values.end() && found->second == value && !state.held.contains(key) &&
         !state.unwritten.contains(key);
}

void Set(const std::string& key, Value value) {
  PrefsState& state = Current();
  // A value set again as it stands costs no commit: most screens set theirs at every visit.
  if (IsStored(state, key, value)) return;
  state.values.insert_or_assign(key, std::move(value));
  state.held.erase(key);
  WriteKeys(state, &key, false);
}

template <class V>
const V* Find(const std::string& key) {
  auto& values = Current().values;
  auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<V>(&found->second);
}

std::function<void()>& BeforeDeletingHeld() {
  static std::function<void()> hook;
  return hook;
}

void BeforeDeletingHeldValues() {
  if (BeforeDeletingHeld()) BeforeDeletingHeld()();
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
void PlayerPrefs::SetLong(const std::string& key, std::int64_t value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const auto* value = Find<std::int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

std::int64_t PlayerPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
  const auto* value = Find<std::int64_t>(key);
  return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const auto* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const auto* value = Find<std::string>(key);
  return value ? *value : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Current().values.contains(key); }

void PlayerPrefs::SetBeforeDeletingHeld(std::function<void()> hook) { BeforeDeletingHeld() = std::move(hook); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  PrefsState& state = Current();
  if (state.held.contains(key)) BeforeDeletingHeldValues();
  state.values.erase(key);
  state.held.erase(key);
  WriteKeys(state, &key, false);
}

void PlayerPrefs::HoldLong(const std::string& key, std::int64_t value) {
  PrefsState& state = Current();
  state.values.insert_or_assign(key, value);
  state.held.insert(key);
}

std::vector<std::pair<std::string, std::int64_t>> PlayerPrefs::Held() {
  PrefsState& state = Current();
  std::vector<std::pair<std::string, std::int64_t>> held;
  for (const std::string& key : state.held) {
    const auto* value = Find<std::int64_t>(key);
    if (value) held.emplace_back(key, *value);
  }
  return held;
}

bool PlayerPrefs::WriteHeld() {
  PrefsState& state = Current();
  if (state.held.empty() && state.unwritten.empty()) return true;
  // A database that could not be opened or was dropped is tried again: the folder may be writable by now.
  if (!state.db && !state.folder.empty() && !OpenDatabase(state, state.path)) {
    state.db.reset();
    return false;
  }
  return WriteKeys(state, nullptr, true);
}

void PlayerPrefs::DeleteAll() {
  PrefsState& state = Current();
  if (!state.held.empty()) BeforeDeletingHeldValues();
  if (state.db && sqlite3_exec(state.db.get(), "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail(state, "could not delete all keys");
  }
  state.values.clear();
  state.held.clear();
  state.unwritten.clear();
}

void PlayerPrefs::Close() {
  PrefsState& state = State();
  state.db.reset();
  state.values.clear();
  state.held.clear();
  state.unwritten.clear();
  state.failing = false;
  state.opened = false;
}

}  // namespace engine
