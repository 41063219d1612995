// PoolCollection: one pool per template of a list set up in the scene, addressed by list index or, optionally, by
// each template's key; pools may also be made one at a time on first need.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "kernel/pools/Pool.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tovan {

namespace detail {
/// The missing-key error of the keyed pool collections.
[[noreturn]] inline void ThrowMissingPoolKey(int key) {
  throw std::out_of_range(engine::Format("The given key '{0}' was not present in the dictionary.", key));
}
[[noreturn]] inline void ThrowRepeatedPoolKey(int key) {
  throw std::invalid_argument(engine::Format("An item with the same key has already been added. Key: {0}", key));
}
}  // namespace detail

template <class T>
class PoolCollection {
 public:
  /// Default parent of the copies.
  engine::Ref<engine::Transform> container;
  /// Parent per template index; indexes beyond it use `container`.
  std::vector<engine::Ref<engine::Transform>> otherContainers;
  std::vector<PoolTemplate<T>> templates;

  PoolCollection() = default;
  PoolCollection(const PoolCollection&) = delete;
  PoolCollection& operator=(const PoolCollection&) = delete;

  /// One pool per template under GetContainer(i); with `createDict` also keyed by each template's Index (a key
  /// used twice is an error).
  void Init(float minTime, bool createDict) { InitPools(nullptr, false, minTime, createDict); }
  /// The same with `overrideContainer` as the parent of every pool.
  void Init(engine::Transform* overrideContainer, float minTime, bool createDict) {
    InitPools(overrideContainer, true, minTime, createDict);
  }
  /// Init, then the given copies are hidden and join pool 0 as reusable copies.
  void Init(std::span<T* const> viewFirst, float minTime, bool createDict) {
    Init(minTime, createDict);
    for (T* view : viewFirst) view->gameObject()->SetActive(false);
    if (!_pools.empty() && _pools[0]) _pools[0]->Add(viewFirst);
  }

  /// `length` empty pool slots, filled one at a time by LazyInit(dictKey, index, template).
  void LazyInit(int length, float minTime) {
    _createDict = true;
    _minTime = minTime;
    _pools.clear();
    _pools.resize(static_cast<std::size_t>(std::max(length, 0)));
    _replaced.clear();
    _dictionary.clear();
    _initialized = true;
  }
  /// Makes pool `index` for `itemTemplate` (no parent, the lazy reuse delay), keyed by `dictKey`. A pool it
  /// replaces lives on while another key still names it.
  void LazyInit(int dictKey, int index, PoolTemplate<T> itemTemplate) {
    auto& slot = _pools.at(static_cast<std::size_t>(index));
    auto pool = std::make_unique<Pool<T>>(std::move(itemTemplate), nullptr, _minTime);
    _dictionary[dictKey] = pool.get();
    if (slot && IsKeyed(slot.get())) _replaced.push_back(std::move(slot));
    slot = std::move(pool);
    std::erase_if(_replaced, [this](const std::unique_ptr<Pool<T>>& replaced) { return !IsKeyed(replaced.get()); });
  }
  bool IsLazyInitializedByIndex(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _pools.size() && _pools[static_cast<std::size_t>(index)];
  }
  bool IsLazyInitializedByDictKey(int dictKey) const { return _dictionary.contains(dictKey); }

  /// The pools in template order; logs "not initialized" before Init.
  const std::vector<std::unique_ptr<Pool<T>>>& pools() const {
    if (!_initialized) engine::Debug::LogError("not initialized");
    return _pools;
  }
  bool IsInitialized() const { return _initialized; }

  const PoolTemplate<T>& GetTemplate(int index) const { return templates.at(static_cast<std::size_t>(index)); }
  /// Active items of pool `index`.
  int Count(int index) const { return PoolAt(index).Count(); }
  T* Get(int poolIndex, int itemIndex) const { return PoolAt(poolIndex).Item(itemIndex); }
  engine::Transform* GetContainer(int i) const {
    if (i >= 0 && static_cast<std::size_t>(i) < otherContainers.size()) {
      return otherContainers[static_cast<std::size_t>(i)].Get();
    }
    return container.Get();
  }
  /// The pool keyed `key`; a missing key is an error.
  Pool<T>& GetPool(int key) const {
    const auto found = _dictionary.find(key);
    if (found == _dictionary.end()) detail::ThrowMissingPoolKey(key);
    return *found->second;
  }
  Pool<T>& PoolAt(int index) const {
    const auto& slot = _pools.at(static_cast<std::size_t>(index));
    if (!slot) throw std::out_of_range(engine::Format("pool {0} is not initialized", index));
    return *slot;
  }

  T* Rent(int index) { return PoolAt(index).Rent(); }
  T* RentDict(int key) { return GetPool(key).Rent(); }
  /// Pool `index` adopts the copies under its container.
  void ViewFirst(int index) { PoolAt(index).ViewFirst(GetContainer(index)); }

  void ReturnAll() {
    for (auto& pool : _pools) {
      if (pool) pool->ReturnAll();
    }
  }
  void DestroyAll() {
    for (auto& pool : _pools) {
      if (pool) pool->DestroyAll();
    }
  }

  /// The active items of every pool, pool by pool, each in rent order.
  template <class Action>
  void ForActives(Action&& action) const {
    for (const auto& pool : _pools) {
      if (!pool) continue;
      for (const engine::Ref<T>& item : pool->ActiveItems()) {
        if (T* live = item.Get()) action(live);
      }
    }
  }
  std::vector<T*> GetActives() const {
    std::vector<T*> items;
    ForActives([&items](T* item) { items.push_back(item); });
    return items;
  }

 private:
  void InitPools(engine::Transform* overrideContainer, bool overrideAll, float minTime, bool createDict) {
    _createDict = createDict;
    _minTime = minTime;
    _pools.clear();
    _replaced.clear();
    _dictionary.clear();
    for (std::size_t i = 0; i < templates.size(); ++i) {
      engine::Transform* parent = overrideAll ? overrideContainer : GetContainer(static_cast<int>(i));
      _pools.push_back(std::make_unique<Pool<T>>(templates[i], parent, minTime));
      if (!createDict) continue;
      const T* item = templates[i].Item();
      const int key = item ? item->Index() : 0;
      if (!_dictionary.emplace(key, _pools.back().get()).second) detail::ThrowRepeatedPoolKey(key);
    }
    _initialized = true;
  }

  bool IsKeyed(const Pool<T>* pool) const {
    return std::any_of(_dictionary.begin(), _dictionary.end(),
                       [pool](const auto& entry) { return entry.second == pool; });
  }

  std::vector<std::unique_ptr<Pool<T>>> _pools;
  /// Pools whose slot a later LazyInit took but that a key still names.
  std::vector<std::unique_ptr<Pool<T>>> _replaced;
  std::unordered_map<int, Pool<T>*> _dictionary;
  bool _initialized = false;
  float _minTime = 0.0f;
  bool _createDict = false;
};

/// Pools addressed by integer keys given beside their templates.
template <class T>
class IndexPoolCollection {
 public:
  IndexPoolCollection() = default;
  /// Pool i for templates[i] under keys[i] (a key used twice is an error); the lists are parallel.
  IndexPoolCollection(std::span<const int> keys, std::span<const PoolTemplate<T>> itemTemplates,
                      engine::Transform* parent, float checkTime) {
    const std::size_t count = std::min(keys.size(), itemTemplates.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (Find(keys[i])) detail::ThrowRepeatedPoolKey(keys[i]);
      _pools.push_back({keys[i], std::make_unique<Pool<T>>(itemTemplates[i], parent, checkTime)});
    }
    _initialized = true;
  }
  IndexPoolCollection(IndexPoolCollection&&) noexcept = default;
  IndexPoolCollection& operator=(IndexPoolCollection&&) noexcept = default;

  bool IsInitialized() const { return _initialized; }
  bool Contains(int key) const { return Find(key) != nullptr; }
  /// The pool of `key`; a missing key is an error.
  Pool<T>& operator[](int key) const {
    Pool<T>* pool = Find(key);
    if (!pool) detail::ThrowMissingPoolKey(key);
    return *pool;
  }
  int Count(int key) const { return (*this)[key].Count(); }
  T* Get(int key, int itemIndex) const { return (*this)[key].Item(itemIndex); }
  void ViewFirst(int key, engine::Transform* parent) { (*this)[key].ViewFirst(parent); }
  T* Rent(int key) { return (*this)[key].Rent(); }
  /// On every pool, in key order of construction.
  void ReturnAll() {
    for (auto& entry : _pools) entry.pool->ReturnAll();
  }
  void DestroyAll() {
    for (auto& entry : _pools) entry.pool->DestroyAll();
  }

 private:
  struct Entry {
    int key;
    std::unique_ptr<Pool<T>> pool;
  };
  Pool<T>* Find(int key) const {
    for (const Entry& entry : _pools) {
      if (entry.key == key) return entry.pool.get();
    }
    return nullptr;
  }

  std::vector<Entry> _pools;
  bool _initialized = false;
};

}  // namespace tovan
