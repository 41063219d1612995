// SerializableDictionary: lookups through the lazily filled index, the kinds' extras and the damage reports.
#include "kernel/data/SerializableDictionary.h"

#include <algorithm>

#include "common/math/ClampToInt.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

bool BaseSerializableDictionary::Exist(int key) const { return Position(key).has_value(); }

// `keys` is the authority and the index only a cache over it, empty after a restore. With keys {7,
// 3} and nothing indexed, looking up 3 scans to position 1 and indexes it, so the next lookup
// skips the scan. An absent key is not remembered and costs a full scan each time.
std::optional<std::size_t> BaseSerializableDictionary::Position(int key) const {
  if (auto found = _dictionary.find(key); found != _dictionary.end()) return found->second;
  auto scanned = std::find(keys.begin(), keys.end(), key);
  if (scanned == keys.end()) return std::nullopt;
  const auto position = static_cast<std::size_t>(scanned - keys.begin());
  Index(key, position);
  return position;
}

// Must run whenever the lists are emptied or replaced: Position trusts an indexed entry without
// comparing it with `keys`, so a stale one would lead to another key's value.
void BaseSerializableDictionary::ForgetIndex() const {
  while (!_dictionary.empty()) _spareEntries.push_back(_dictionary.extract(_dictionary.begin()));
}

void BaseSerializableDictionary::Index(int key, std::size_t position) const {
  if (auto found = _dictionary.find(key); found != _dictionary.end()) {
    found->second = position;
    return;
  }
  if (_spareEntries.empty()) {
    _dictionary.emplace(key, position);
    return;
  }
  // A node's key may be changed only while it is outside the map. The lookup above found no such
  // key, so the insert takes the node in and it is not lost.
  IndexMap::node_type entry = std::move(_spareEntries.back());
  _spareEntries.pop_back();
  entry.key() = key;
  entry.mapped() = position;
  _dictionary.insert(std::move(entry));
}

void BaseSerializableDictionary::ReserveIndex(std::size_t count) {
  _dictionary.reserve(count);
  // Room for the spares too, so that ForgetIndex can hand back `count` entries without growing
  // this vector.
  _spareEntries.reserve(count);
  // Nodes can only be obtained by extracting them from a map, hence this temporary one. Its keys
  // are placeholders that Index overwrites. With 2 keys indexed, 1 spare and a count of 5, the
  // loop runs for 3 and 4 and makes the two that are lacking.
  IndexMap made;
  for (std::size_t key = _dictionary.size() + _spareEntries.size(); key < count; ++key) {
    made.emplace(static_cast<int>(key), 0);
    _spareEntries.push_back(made.extract(static_cast<int>(key)));
  }
}

IntegerSerializableDictionary IntegerSerializableDictionary::Clone() const {
  return CloneAs<IntegerSerializableDictionary>();
}

int IntegerSerializableDictionary::Sum() const {
  std::int64_t sum = 0;
  for (int value : items) sum += value;
  return ClampToInt(sum);
}

// An absent key starts from the default value: with a default of -1, adding 5 stores 4. Adding 0
// to a present key publishes nothing, since Set skips an equal value.
void IntegerSerializableDictionary::Add(int key, int amount) { Set(key, ClampedAdd((*this)[key], amount)); }

void IntegerSerializableDictionary::SetCurrent(int value) {
  if (value == _currentValue) return;
  // Stored before publishing, so a subscriber that reads Current() gets the new value.
  _currentValue = value;
  _currentUpdated.OnNext(value);
}

FloatSerializableDictionary FloatSerializableDictionary::Clone() const {
  return CloneAs<FloatSerializableDictionary>();
}

float FloatSerializableDictionary::CountValue() const {
  float sum = 0.0f;
  for (float value : items) sum += value;
  return sum;
}

void FloatSerializableDictionary::SetCurrent(float value) {
  // The difference is taken from the stored value, so small steps add up until they pass the
  // threshold. A NaN fails both comparisons and is ignored.
  if (value - _currentValue > 0.001f || _currentValue - value > 0.001f) _currentValue = value;
}

LongSerializableDictionary LongSerializableDictionary::Clone() const { return CloneAs<LongSerializableDictionary>(); }

BooleanSerializableDictionary BooleanSerializableDictionary::Clone() const {
  return CloneAs<BooleanSerializableDictionary>();
}

namespace detail {

// Called before the lists are cut, so the counts are the stored ones: 3 keys and 2 items keep 2
// pairs.
void LogDamagedMap(std::size_t keyCount, std::size_t itemCount) {
  engine::Debug::LogError(
      engine::Format("tovan : a stored map holds {0} keys and {1} items; it keeps the first {2} pairs", keyCount,
                     itemCount, std::min(keyCount, itemCount)));
}

void LogInconsistentMap(const std::vector<std::string>& items, const std::vector<int>& keys,
                        const std::unordered_map<int, std::size_t>& index) {
  engine::Debug::LogError("What the fuck 2");
  for (const std::string& item : items) engine::Debug::LogError("Item " + item);
  for (int key : keys) engine::Debug::LogError(engine::Format("Key {0}", key));
  for (const auto& [key, position] : index) engine::Debug::LogError(engine::Format("{0}/{1}", key, position));
  engine::Debug::Break();
}

}  // namespace detail
}  // namespace tovan
