// EnumTypes: the table of findable enums.
#include "kernel/enums/EnumTypes.h"

#include <mutex>
#include <vector>

#include "common/enums/BuiltInEnumType.h"
#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/audio/SoundEnum.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/LogType.h"
#include "kernel/remote/RemoteConfigDatabaseKey.h"
#include "kernel/remote/RemoteConfigDefault.h"
#include "kernel/remote/RemoteConfigKey.h"
#include "kernel/remote/SharedRemoteConfigController.h"
#include "model/Quantity.h"
#include "platform/core/DateTime.h"

namespace tovan {
namespace {

// Keeps one process-wide list that maps full type names to enum tables and answers lookups by
// linear search. The list is filled with a fixed set of enums on first use, and Add can extend it
// later. Every search goes through Lookup, which takes the table's mutex; FindPlain and Find build
// candidate names and try them in turn.
struct Entry {
  std::string fullName;
  const engine::EnumInfo* info;
};

/// Type names, like the types themselves, do not change while the process runs: this table is not reset.
struct Table {
  Table() {
    AddAll<BuiltInEnumType, LogType, DeviceSegment, RemoteConfigKey, RemoteConfigDatabaseKey, DataType,
           ConfigFetchStatus, EventNameEnum, EventNameEnumForAf, ParameterEnum, ParameterEnumForAf, ParameterValue,
           UserPropertyName, network_connect_type, FireBaseDefaultEvent, AdTypeLog, AdTypeLogStep, AdsPlatform,
           ParamType, ProductSystemAction, Vorel::ShowRateAction, engine::DateTimeKind, BaseSoundEnum, MusicEnum,
           Mobrix::SoundEnum>();
  }

  // Appends one entry per type in pack order with no duplicate check, unlike Add. It needs no lock
  // when called from the constructor, since initialisation of the static in Types is already
  // serialised.
  template <class... E>
  void AddAll() {
    (entries.push_back(Entry{engine::FullTypeName(typeid(E)), &engine::EnumTableOf<E>()}), ...);
  }

  std::mutex mutex;
  std::vector<Entry> entries;
};

Table& Types() {
  static Table table;
  return table;
}

const engine::EnumInfo* Lookup(std::string_view fullName) {
  Table& table = Types();
  std::lock_guard lock(table.mutex);
  for (const Entry& entry : table.entries) {
    // The pointer leads to the enum's own table, not into `entries`, so it stays valid after the
    // lock is released and when Add makes the vector grow.
    if (entry.fullName == fullName) return entry.info;
  }
  return nullptr;
}

}  // namespace

void EnumTypes::Add(std::string fullName, const engine::EnumInfo& info) {
  Table& table = Types();
  std::lock_guard lock(table.mutex);
  for (const Entry& entry : table.entries) {
    // The first registration of a name wins; a later one leaves the stored table unchanged.
    if (entry.fullName == fullName) return;
  }
  table.entries.push_back(Entry{std::move(fullName), &info});
}

const engine::EnumInfo* EnumTypes::FindFullName(std::string_view fullName) { return Lookup(fullName); }

const engine::EnumInfo* EnumTypes::FindPlain(std::string_view name) {
  // "LogType" is tried as "tovan.LogType". "engine.DateTimeKind" misses as
  // "tovan.engine.DateTimeKind" and is then found unchanged by the second lookup.
  if (const engine::EnumInfo* framework = Lookup("tovan." + std::string(name))) return framework;
  return Lookup(name);
}

const engine::EnumInfo* EnumTypes::Find(std::string_view name, std::string_view nameSpace) {
  // A framework enum takes precedence over `nameSpace`: "LogType" with "Mobrix" still yields
  // tovan.LogType, while "SoundEnum" with "Mobrix" misses here and is found as "Mobrix.SoundEnum".
  if (const engine::EnumInfo* plain = FindPlain(name)) return plain;
  if (nameSpace.empty()) return nullptr;
  return Lookup(std::string(nameSpace) + "." + std::string(name));
}

}  // namespace tovan
