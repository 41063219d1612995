// SerializableDictionary: the int-keyed maps of the saved records (quest, stock, level and ad counters and flags),
// stored as two parallel lists, "keys" and "items", with a lookup index that is never stored and filled on demand,
// and a change subject that publishes each written key. Int, float, 64-bit and bool kinds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/rx/Subject.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class BaseSerializableDictionary {
 public:
  /// Unique; keys[i] belongs to the value at position i of the kind's items.
  std::vector<int> keys;

  BaseSerializableDictionary() = default;
  /// Copies the entries, not the subscribers.
  BaseSerializableDictionary(const BaseSerializableDictionary& other) : keys(other.keys) {}
  BaseSerializableDictionary(BaseSerializableDictionary&&) noexcept = default;
  BaseSerializableDictionary& operator=(const BaseSerializableDictionary&) = delete;
  virtual ~BaseSerializableDictionary() = default;

  /// Publishes every key written through Set.
  rx::Observable<int> DataUpdated() const { return _dataUpdated.AsObservable(); }
  /// Publishes the integer kind's current value when it changes.
  rx::Observable<int> CurrentUpdated() const { return _currentUpdated.AsObservable(); }

  /// Empties the map and its index; publishes nothing.
  virtual void ClearDict() = 0;
  /// True when the map holds the key; the first lookup of a key scans `keys` and indexes it.
  virtual bool Exist(int key) const;

 protected:
  /// The position of the key in the lists, or none; indexes a key found by the scan.
  std::optional<std::size_t> Position(int key) const;
  /// Empties the index; its entries are kept for the keys indexed next.
  void ForgetIndex() const;
  void Index(int key, std::size_t position) const;
  std::size_t IndexSize() const { return _dictionary.size(); }
  const std::unordered_map<int, std::size_t>& IndexEntries() const { return _dictionary; }
  /// Index entries for `count` keys made now, so that indexing that many keys later allocates nothing.
  void ReserveIndex(std::size_t count);

  rx::Subject<int> _dataUpdated;
  rx::Subject<int> _currentUpdated;

 private:
  using IndexMap = std::unordered_map<int, std::size_t>;

  mutable IndexMap _dictionary;
  /// Entries taken out of the index, reused before a new one is made.
  mutable std::vector<IndexMap::node_type> _spareEntries;
};

namespace detail {

/// How a kind differs: whether its default is stored, and whether writing the value a key already holds is skipped.
template <class V, bool StoresDefault, bool SkipsEqualWrite>
struct DictionaryKind {
  using Value = V;
  static constexpr bool kStoresDefault = StoresDefault;
  static constexpr bool kSkipsEqualWrite = SkipsEqualWrite;
  /// The int and float kinds, which do not store their default, check their index against the lists.
  static constexpr bool kChecksIndex = !StoresDefault;
};

/// The stored form of a map, read strictly before anything of the map changes.
template <class V>
struct StoredMap {
  std::vector<int> keys;
  std::vector<V> items;
  TOVAN_RECORD(StoredMap, keys, items)
};
template <class V>
struct StoredMapWithDefault {
  std::vector<int> keys;
  V defaultValue{};
  std::vector<V> items;
  TOVAN_RECORD(StoredMapWithDefault, keys, defaultValue, items)
};

/// Logs that a stored map had lists of different lengths.
void LogDamagedMap(std::size_t keyCount, std::size_t itemCount);
/// Logs the index and the lists when they disagree (the integer and float kinds check this on every lookup).
void LogInconsistentMap(const std::vector<std::string>& items, const std::vector<int>& keys,
                        const std::unordered_map<int, std::size_t>& index);

}  // namespace detail

template <class Kind>
class SerializableDictionary : public BaseSerializableDictionary {
 public:
  using Value = typename Kind::Value;

  std::vector<Value> items;

  SerializableDictionary() = default;
  explicit SerializableDictionary(Value defaultValue) : _defaultValue(defaultValue) {}

  /// The value of the key, or the default value when absent.
  Value operator[](int key) const {
    std::optional<std::size_t> position = Position(key);
    return position && *position < items.size() ? Value(items[*position]) : _defaultValue;
  }
  /// Replaces or appends the value and publishes the key; the int and float kinds skip an unchanged value.
  void Set(int key, Value value) {
    if (std::optional<std::size_t> position = Position(key); position && *position < items.size()) {
      if constexpr (Kind::kSkipsEqualWrite) {
        if (items[*position] == value) return;
      }
      items[*position] = value;
    } else {
      keys.push_back(key);
      items.push_back(value);
      Index(key, keys.size() - 1);
    }
    _dataUpdated.OnNext(key);
  }

  Value DefaultValue() const { return _defaultValue; }

  bool Exist(int key) const override {
    if constexpr (Kind::kChecksIndex) CheckConsistency();
    return BaseSerializableDictionary::Exist(key);
  }
  void ClearDict() override {
    keys.clear();
    items.clear();
    ForgetIndex();
  }
  /// Room for `count` keys in the lists and the index: writing that many keys, after a clear too, allocates nothing.
  void Reserve(std::size_t count) {
    keys.reserve(count);
    items.reserve(count);
    ReserveIndex(count);
  }

  /// Replaces the entries as a freshly built map read from its stored form: the default is the parameterless one
  /// (or the stored one, for the kinds that store it) and the index starts empty. Lists of different lengths are
  /// cut to the shorter, with a log line.
  void Restore(std::vector<int> storedKeys, std::vector<Value> storedItems, Value defaultValue = Value{}) {
    keys = std::move(storedKeys);
    items = std::move(storedItems);
    Restored(defaultValue);
  }
  /// Restore from `other`'s stored form without the form: the lists are copied into this map's own, whose buffers
  /// are kept, so a copy into a map that held as many entries takes nothing from the heap.
  void RestoreFrom(const SerializableDictionary& other) {
    keys = other.keys;
    items = other.items;
    Restored(Kind::kStoresDefault ? other._defaultValue : Value{});
  }

 protected:
  /// A freshly read map starts with the parameterless current value.
  virtual void ResetCurrent() {}

  /// A map of the same kind, built parameterless, holding copies of the entries.
  template <class Self>
  Self CloneAs() const {
    Self copy;
    copy.keys = keys;
    copy.items = items;
    return copy;
  }

 private:
  /// The lists were just replaced from a stored form: what a freshly read map holds besides them.
  void Restored(Value defaultValue) {
    if (keys.size() != items.size()) {
      detail::LogDamagedMap(keys.size(), items.size());
      const std::size_t count = std::min(keys.size(), items.size());
      keys.resize(count);
      items.resize(count);
    }
    _defaultValue = defaultValue;
    ForgetIndex();
    ResetCurrent();
  }

  void CheckConsistency() const {
    if (items.size() >= IndexSize()) return;
    std::vector<std::string> texts;
    for (const Value& item : items) texts.push_back(engine::Json(item).dump());
    detail::LogInconsistentMap(texts, keys, IndexEntries());
  }

  Value _defaultValue{};
};

/// Int values; the default is not stored, so a map read back reads 0 for absent keys.
class IntegerSerializableDictionary : public SerializableDictionary<detail::DictionaryKind<int, false, true>> {
 public:
  IntegerSerializableDictionary() = default;
  IntegerSerializableDictionary(int currValue, int defaultVal = -1)
      : SerializableDictionary(defaultVal), _currentValue(currValue) {}

  /// A copy of the entries with the parameterless default and current value.
  IntegerSerializableDictionary Clone() const;
  int Count() const { return static_cast<int>(items.size()); }
  /// The sum of the values, taken in 64 bits and clamped to the int range.
  int CountValue() const { return Sum(); }
  int Sum() const;
  /// this[key] + amount, written through Set (clamped to the int range).
  void Add(int key, int amount);
  int Current() const { return _currentValue; }
  /// Stores and publishes on CurrentUpdated when the value differs.
  void SetCurrent(int value);

 private:
  void ResetCurrent() override { _currentValue = 0; }

  int _currentValue = 0;
};

/// Float values; the default is not stored.
class FloatSerializableDictionary : public SerializableDictionary<detail::DictionaryKind<float, false, true>> {
 public:
  FloatSerializableDictionary() = default;
  FloatSerializableDictionary(float currValue, float defaultVal = -1.0f)
      : SerializableDictionary(defaultVal), _currentValue(currValue) {}

  FloatSerializableDictionary Clone() const;
  float Count() const { return static_cast<float>(items.size()); }
  float CountValue() const;
  float Current() const { return _currentValue; }
  /// Stores the value only when it differs by more than 0.001; publishes nothing.
  void SetCurrent(float value);

 private:
  void ResetCurrent() override { _currentValue = 0.0f; }

  float _currentValue = 0.0f;
};

/// 64-bit values (date-times in ticks); the default is stored and every write publishes.
class LongSerializableDictionary : public SerializableDictionary<detail::DictionaryKind<std::int64_t, true, false>> {
 public:
  LongSerializableDictionary Clone() const;
};

/// Flags; the default is stored and every write publishes.
class BooleanSerializableDictionary : public SerializableDictionary<detail::DictionaryKind<bool, true, false>> {
 public:
  BooleanSerializableDictionary Clone() const;
};

// The stored forms, for the saved records' JSON: {"keys": [...], "items": [...]}, with "defaultValue" between
// them for the kinds that store it. A member of the wrong type throws, which the record reading reports.
template <class BasicJson, class Kind>
void to_json(BasicJson& json, const SerializableDictionary<Kind>& map) {
  if constexpr (Kind::kStoresDefault) {
    detail::StoredMapWithDefault<typename Kind::Value> stored{map.keys, map.DefaultValue(), map.items};
    json = engine::ToJson(stored);
  } else {
    json = engine::ToJson(detail::StoredMap<typename Kind::Value>{map.keys, map.items});
  }
}

/// The text of to_json's document (the stored map's members in their order), written without copying the lists.
template <class Kind>
void WriteJsonText(const SerializableDictionary<Kind>& map, std::string& out) {
  out += R"({"keys":)";
  engine::detail::WriteValueText(map.keys, out);
  if constexpr (Kind::kStoresDefault) {
    out += R"(,"defaultValue":)";
    engine::detail::WriteValueText(map.DefaultValue(), out);
  }
  out += R"(,"items":)";
  engine::detail::WriteValueText(map.items, out);
  out += '}';
}

/// A record's copy (engine::CopyRecordFields): the map as reading `from`'s stored form leaves it.
template <class Kind>
void CopyStoredValue(const SerializableDictionary<Kind>& from, SerializableDictionary<Kind>& to) {
  to.RestoreFrom(from);
}

template <class BasicJson, class Kind>
void from_json(const BasicJson& json, SerializableDictionary<Kind>& map) {
  if constexpr (Kind::kStoresDefault) {
    detail::StoredMapWithDefault<typename Kind::Value> stored;
    if (engine::JsonReadResult read = engine::FromJson(stored, json); !read) throw std::invalid_argument(read.error());
    map.Restore(std::move(stored.keys), std::move(stored.items), stored.defaultValue);
  } else {
    detail::StoredMap<typename Kind::Value> stored;
    if (engine::JsonReadResult read = engine::FromJson(stored, json); !read) throw std::invalid_argument(read.error());
    map.Restore(std::move(stored.keys), std::move(stored.items));
  }
}

}  // namespace tovan
