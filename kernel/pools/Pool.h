// Pool: every copy of one template: renting reuses an inactive copy returned more than the reuse delay ago (in
// level time), or makes a new one; returning hides the copy and keeps it for the next rent.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "common/pools/IPool.h"
#include "common/pools/PoolTemplate.h"
#include "kernel/pools/PoolItem.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// Renting runs, in order: find a copy, `beforeRent`, activate it, set its pool, parent it (keeping its local
/// placement), place it, list it as active, OnRent. Pools hold tens of copies and are walked linearly; a warm
/// rent and return allocate nothing.
template <class T>
class Pool final : public IPool {
  static_assert(std::is_base_of_v<PoolItem, T>, "a Pool holds PoolItem views");

 public:
  using BeforeRent = std::function<void(T*)>;

  /// A missing template is logged; such a pool rents nothing.
  Pool(PoolTemplate<T> itemTemplate, engine::Transform* parent, float checkTime)
      : _template(std::move(itemTemplate)), _parent(parent), _checkTime(checkTime) {
    if (!_template) engine::Debug::LogError("Pool: the template cannot be null");
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  /// Copies outliving their pool forget it (their Return then destroys them).
  ~Pool() override {
    for (const engine::Ref<T>& item : _list) {
      if (T* live = item.Get(); live && live->pool == this) live->pool = nullptr;
    }
  }

  /// The copies currently rented, in rent order.
  const std::vector<engine::Ref<T>>& ActiveItems() const { return _active; }
  /// The active item at `index`; std::out_of_range outside the list.
  T* Item(int index) const { return _active.at(static_cast<std::size_t>(index)).Get(); }
  int Count() const { return static_cast<int>(_active.size()); }
  /// Every copy made or adopted, active or not, in creation order.
  const std::vector<engine::Ref<T>>& All() const { return _list; }
  const PoolTemplate<T>& Template() const { return _template; }
  float CheckTime() const { return _checkTime; }
  void SetParent(engine::Transform* parent) { _parent = parent; }

  /// Adds copies made elsewhere; they become reusable once inactive.
  void Add(std::span<T* const> items) {
    for (T* item : items) _list.emplace_back(item);
  }

  /// Under the pool's parent, keeping the local placement.
  T* Rent(const BeforeRent& beforeRent = {}) { return RentPlaced(Placement::Keep, _parent.Get(), {}, beforeRent); }
  /// Under the pool's parent at local position zero.
  T* RentLocalZero(const BeforeRent& beforeRent = {}) {
    return RentPlaced(Placement::Local, _parent.Get(), engine::Vector3::zero(), beforeRent);
  }
  /// Under `parent` (none: the scene root) at `localPosition`, world rotation identity.
  T* Rent(engine::Transform* parent, engine::Vector3 localPosition, const BeforeRent& beforeRent = {}) {
    return RentPlaced(Placement::Local, parent, localPosition, beforeRent);
  }
  /// Under `parent` at world `position`; the rotation is left alone.
  T* RentWorld(engine::Transform* parent, engine::Vector3 position, const BeforeRent& beforeRent = {}) {
    return RentPlaced(Placement::World, parent, position, beforeRent);
  }

  void Return(PoolItem* item) override {
    item->gameObject()->SetActive(false);
    RemoveActive(item);
  }
  void Destroy(PoolItem* item) override {
    RemoveActive(item);
    std::erase_if(_list, [item](const engine::Ref<T>& listed) { return listed.Get() == item; });
    if (item->pool == this) item->pool = nullptr;
    engine::Object::Destroy(item->gameObject());
  }

  /// Every active item's Return, newest first.
  void ReturnAll() {
    while (!_active.empty()) {
      T* item = _active.back().Get();
      if (!item) {
        _active.pop_back();
        continue;
      }
      item->Return();
      // A Return that keeps the item listed (an override that does not give it back) must not stall the walk.
      if (!_active.empty() && _active.back().Get() == item) _active.pop_back();
    }
  }
  /// Every active item's DestroyView, newest first.
  void DestroyAll() {
    for (std::size_t i = _active.size(); i > 0; --i) {
      if (i > _active.size()) continue;
      if (T* item = _active[i - 1].Get()) item->DestroyView();
    }
  }

  /// Makes copies until the pool holds `count`, each hidden before it wakes (so it shows and plays nothing until
  /// rented): a level's start warms the pools its frames rent from, so that those frames make none.
  void Warm(int count) {
    std::erase_if(_list, [](const engine::Ref<T>& item) { return !item; });
    if (!_template) return;
    _active.reserve(static_cast<std::size_t>(std::max(count, 0)));
    engine::ConstructionScope hidden;
    while (std::ssize(_list) < count) {
      T* made = _template.Instantiate();
      if (!made) return;
      made->gameObject()->SetActive(false);
      made->pool = this;
      _list.emplace_back(made);
    }
  }

  /// Adopts copies placed elsewhere: listed, owned by this pool, then returned (hidden and reusable).
  void AddList(std::span<T* const> items) {
    for (T* item : items) {
      _list.emplace_back(item);
      _active.emplace_back(item);
    }
    for (const engine::Ref<T>& item : _list) {
      if (T* live = item.Get()) live->pool = this;
    }
    ReturnAll();
  }
  void ViewFirst(std::span<T* const> items) { AddList(items); }
  /// Adopts every T under `parent`, inactive ones included.
  void ViewFirst(engine::Transform* parent) {
    if (!parent) return;
    const std::vector<T*> items = parent->gameObject()->template GetComponentsInChildren<T>(true);
    AddList(items);
  }

  /// ReturnAll, then one plain rent per data entry: func(item, i, data[i]).
  template <class Data, class Func>
  void Populate(const Data& data, Func&& func) {
    ReturnAll();
    for (std::size_t i = 0; i < std::size(data); ++i) {
      if (T* item = Rent()) func(item, static_cast<int>(i), data[i]);
    }
  }
  /// func(ActiveItems[i], i, data[i]) for every i below both counts.
  template <class Data, class Func>
  void For(const Data& data, Func&& func) {
    const std::size_t count = std::min(std::size(data), _active.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (T* item = _active[i].Get()) func(item, static_cast<int>(i), data[i]);
    }
  }

 private:
  enum class Placement { Keep, Local, World };

  T* RentPlaced(Placement placement, engine::Transform* parent, engine::Vector3 position,
                const BeforeRent& beforeRent) {
    T* item = FindOne();
    if (!item) return nullptr;
    if (beforeRent) beforeRent(item);
    item->gameObject()->SetActive(true);
    item->pool = this;
    engine::Transform* transform = item->transform();
    transform->SetParent(parent, false);
    const engine::Vector3 at = item->overridePosition ? item->overridePositionAdjust : position;
    if (placement == Placement::Local) {
      transform->SetLocalPosition(at);
      transform->SetRotation(engine::Quaternion::identity());
    } else if (placement == Placement::World) {
      transform->SetPosition(at);
    }
    _active.emplace_back(item);
    item->OnRent();
    return item;
  }

  /// The first inactive copy past its reuse delay, else a new copy of the template.
  T* FindOne() {
    std::erase_if(_list, [](const engine::Ref<T>& item) { return !item; });
    for (const engine::Ref<T>& listed : _list) {
      T* item = listed.Get();
      if (item->gameObject()->activeSelf() || !item->CheckRent(_checkTime)) continue;
      // Hidden by other code while still listed as active: it leaves the list and its old rental's work ends,
      // so the active list never holds it twice.
      if (RemoveActive(item)) item->EndRental();
      return item;
    }
    if (!_template) {
      engine::Debug::LogError("Pool: no template to make a copy from");
      return nullptr;
    }
    T* made = _template.Instantiate();
    if (made) _list.emplace_back(made);
    return made;
  }

  bool RemoveActive(const PoolItem* item) {
    const auto found = std::find_if(_active.begin(), _active.end(),
                                    [item](const engine::Ref<T>& listed) { return listed.Get() == item; });
    if (found == _active.end()) return false;
    _active.erase(found);
    return true;
  }

  std::vector<engine::Ref<T>> _list;
  std::vector<engine::Ref<T>> _active;
  PoolTemplate<T> _template;
  engine::Ref<engine::Transform> _parent;
  float _checkTime;
};

}  // namespace tovan
